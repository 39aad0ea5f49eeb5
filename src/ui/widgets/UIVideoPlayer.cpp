/*
 * Plays a looping, silent video into a render texture that an image loader displays. UIVideoPlayer
 * finds or creates the loader and forwards its calls to a UIVideoPlayerWrapper, which creates the
 * player on the first PlayVideo and owns the textures. The wrapper borrows the loader and holder,
 * so it must be disposed while they still exist.
 */
#include "ui/widgets/UIVideoPlayer.h"

#include "platform/engine/GameObject.h"

#include <cmath>

UIVideoPlayerWrapper::~UIVideoPlayerWrapper() { Dispose(); }

void UIVideoPlayerWrapper::InitWrapper(UIKit::GLoader* img4Video, UIKit::GComponent* holder) {
    _imgVideo = img4Video;
    _holder = holder;
}

void UIVideoPlayerWrapper::PlayVideo(const std::string& url) {
    // The player is made on first use, at the holder's current size; later calls reuse it and
    // change the url.
    if (_player.get() == nullptr && _holder != nullptr)
        CreatePlayer(static_cast<int>(_holder->width()), static_cast<int>(_holder->height()));
    VideoPlayer* player = _player.get();
    if (player == nullptr) return;
    player->url = url;
    player->isLooping = true;
    player->Play();
}

void UIVideoPlayerWrapper::Stop() {
    if (VideoPlayer* player = _player.get()) player->Stop();
}

void UIVideoPlayerWrapper::CreatePlayer(int width, int height) {
    if (_player.get() != nullptr || _holder == nullptr) return;
    GameObject* host = _holder->displayObject();
    // Without a display object no player is made, and PlayVideo returns without playing.
    if (host == nullptr) return;
    VideoPlayer* player = host->AddComponent<VideoPlayer>();
    player->audioOutputMode = VideoAudioOutputMode::None;
    player->renderMode = VideoRenderMode::RenderTexture;
    player->aspectRatio = VideoAspectRatio::FitInside;
    _player = player;
    MakeTextures(width, height);
}

void UIVideoPlayerWrapper::MakeTextures(int width, int height) {
    VideoPlayer* player = _player.get();
    if (player == nullptr) return;
    // The old textures are detached and freed before _rtexVideo and _ntexVideo are overwritten.
    ReleaseTextures();
    _rtexVideo = std::make_unique<RenderTexture>(width, height, 0);
    _rtexVideo->Create();
    _ntexVideo = std::make_shared<UIKit::NTexture>(_rtexVideo.get());
    player->targetTexture = _rtexVideo.get();
    // Without a loader the video still plays into its texture; nothing shows it.
    if (_imgVideo != nullptr) _imgVideo->texture = _ntexVideo;
}

void UIVideoPlayerWrapper::ReleaseTextures() {
    // Player and loader are detached first, and only if they still use these textures, so that
    // nothing keeps drawing with freed ones or loses a texture set elsewhere.
    if (VideoPlayer* player = _player.get(); player != nullptr && player->targetTexture == _rtexVideo.get())
        player->targetTexture = nullptr;
    if (_imgVideo != nullptr && _imgVideo->texture == _ntexVideo) _imgVideo->texture.reset();
    if (_rtexVideo) _rtexVideo->Release();
    // The toolkit texture still points at the render texture: it goes first.
    if (_ntexVideo) _ntexVideo->Dispose(true);
    _ntexVideo.reset();
    _rtexVideo.reset();
}

void UIVideoPlayerWrapper::InitControl() {
    // The flag prevents a second subscription, which would rebuild the textures twice per resize.
    if (_holder == nullptr || _following) return;
    _holder->onSizeChanged.Add(UIKit::EventCallback::Bind(this, &UIVideoPlayerWrapper::OnHolderSizeChanged));
    _following = true;
}

void UIVideoPlayerWrapper::releaseControl() {
    if (_holder == nullptr || !_following) return;
    // Removal relies on this fresh binding matching the one added in InitControl.
    _holder->onSizeChanged.Remove(UIKit::EventCallback::Bind(this, &UIVideoPlayerWrapper::OnHolderSizeChanged));
    _following = false;
}

void UIVideoPlayerWrapper::OnHolderSizeChanged(UIKit::EventContext*) {
    if (_holder == nullptr) return;
    // Before the first PlayVideo there is no player and MakeTextures does nothing; the player
    // later starts at the size of that moment.
    MakeTextures(static_cast<int>(_holder->width()), static_cast<int>(_holder->height()));
}

void UIVideoPlayerWrapper::Dispose() {
    // This needs _holder to unsubscribe, so it runs before the pointers are cleared.
    releaseControl();
    ReleaseTextures();
    _imgVideo = nullptr;
    _holder = nullptr;
}

void UIVideoPlayer::ConstructFromXML(const Json* description) {
    UIKit::GComponent::ConstructFromXML(description);
    imgVideo = GetChild<UIKit::GLoader>("imgVideo");
    // A layout without an "imgVideo" child gets a loader of the component's own size.
    if (imgVideo == nullptr) {
        auto loader = std::make_unique<UIKit::GLoader>();
        loader->name = "imgVideo";
        loader->SetSize(width(), height());
        imgVideo = static_cast<UIKit::GLoader*>(AddChild(std::move(loader)));
    }
    _wrapperVideo = std::make_unique<UIVideoPlayerWrapper>();
    _wrapperVideo->InitWrapper(imgVideo, this);
}

void UIVideoPlayer::PlayVideo(const std::string& url) {
    if (_wrapperVideo) _wrapperVideo->PlayVideo(url);
}

void UIVideoPlayer::Stop() {
    if (_wrapperVideo) _wrapperVideo->Stop();
}

void UIVideoPlayer::Dispose() {
    // The wrapper goes before the base Dispose because it still touches the loader and this
    // component.
    if (_wrapperVideo) _wrapperVideo->Dispose();
    _wrapperVideo.reset();
    imgVideo = nullptr;
    UIKit::GComponent::Dispose();
}
