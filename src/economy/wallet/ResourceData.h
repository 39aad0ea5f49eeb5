#pragma once
// An amount of one currency, as rewards and costs carry it. The kind is the class: the wallet tests
// for money, then diamonds, then ad tickets. A plain ResourceData is an amount of no currency.
#include "platform/lang/BigInteger.h"

#include <utility>

namespace GameLogic {

class ResourceData {
public:
    ResourceData() = default;
    virtual ~ResourceData();

    ResourceData(const ResourceData&) = default;
    ResourceData& operator=(const ResourceData&) = default;
};

class MoneyResourceData : public ResourceData {
public:
    explicit MoneyResourceData(BigInteger count) : Count(std::move(count)) {}
    BigInteger Count;
};

class DiamondResourceData : public ResourceData {
public:
    explicit DiamondResourceData(int count) : Count(count) {}
    int Count;
};

class AdTicketResourceData : public ResourceData {
public:
    explicit AdTicketResourceData(int count) : Count(count) {}
    int Count;
};

} // namespace GameLogic
