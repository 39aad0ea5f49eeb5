#pragma once
// A video player stand-in: it keeps the address, looping, sound, render target and playing state
// it is given, so game code and tests can ask what plays where. No frame is ever decoded.
#include "platform/engine/ComponentRegistry.h"

#include <string>

// A texture that a camera or a video draws into (state only); its owner keeps it alive.
class RenderTexture final {
public:
    RenderTexture(int width, int height, int depth) : width_(width), height_(height), depth_(depth) {}
    int width() const { return width_; }
    int height() const { return height_; }
    // Bits of the depth buffer; 0 means none.
    int depth() const { return depth_; }
    bool IsCreated() const { return created_; }
    bool Create();
    void Release() { created_ = false; }

private:
    int width_;
    int height_;
    int depth_;
    bool created_ = false;
};

enum class VideoAudioOutputMode { None = 0, AudioSource = 1, Direct = 2, APIOnly = 3 };
enum class VideoRenderMode { CameraFarPlane = 0, CameraNearPlane = 1, RenderTexture = 2, MaterialOverride = 3, APIOnly = 4 };
enum class VideoAspectRatio { NoScaling = 0, FitVertically = 1, FitHorizontally = 2, FitInside = 3, FitOutside = 4, Stretch = 5 };

class VideoPlayer : public Behaviour {
public:
    ~VideoPlayer() override;
    HATCH_FIELDS(Behaviour, url, isLooping, playOnAwake)

    std::string url;
    bool isLooping = false;
    bool playOnAwake = false;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::Direct;
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
    VideoAspectRatio aspectRatio = VideoAspectRatio::FitHorizontally;
    // Not owned: whoever makes the texture clears it here before releasing it.
    RenderTexture* targetTexture = nullptr;

    // Starts (or restarts) the video at the current address; nothing without one.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Times Play started a video (a test can tell a restart from a first start).
    int playCount() const { return playCount_; }

private:
    bool playing_ = false;
    int playCount_ = 0;
};
