#include "platform/engine/VideoPlayer.h"

HATCH_REGISTER_COMPONENT(VideoPlayer);

bool RenderTexture::Create() {
    // A texture of no pixels cannot hold a frame.
    created_ = width_ > 0 && height_ > 0;
    return created_;
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
    if (url.empty()) return;
    playing_ = true;
    ++playCount_;
}

void VideoPlayer::Stop() { playing_ = false; }
