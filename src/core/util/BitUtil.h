#pragma once

class BitUtil {
public:
    // `bit` masked with 1 << pos: 0 or that power of two. The shift count is taken modulo 32.
    static int GetBit(int bit, int pos) { return static_cast<int>(static_cast<unsigned>(bit) & Mask(pos)); }

    static int SetBit(int bits, int pos, bool value) {
        const unsigned b = static_cast<unsigned>(bits);
        return static_cast<int>(value ? (b | Mask(pos)) : (b & ~Mask(pos)));
    }

private:
    static unsigned Mask(int pos) { return 1u << (static_cast<unsigned>(pos) & 31u); }
};
