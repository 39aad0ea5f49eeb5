#pragma once
// A video inside the UI: the engine's video player, on the holder's scene object, plays looping
// and without sound into a texture the size of the holder, shown by a loader.
#include "platform/engine/VideoPlayer.h"
#include "platform/ui/GObject.h"

#include <memory>
#include <string>

class UIVideoPlayerWrapper {
public:
    ~UIVideoPlayerWrapper();

    void InitWrapper(UIKit::GLoader* img4Video, UIKit::GComponent* holder);
    void PlayVideo(const std::string& url);
    void Stop();
    // Start / stop making the textures again when the holder changes size.
    void InitControl();
    void releaseControl();
    void Dispose();

    VideoPlayer* player() const { return _player.get(); }
    RenderTexture* renderTexture() const { return _rtexVideo.get(); }
    UIKit::NTexture* texture() const { return _ntexVideo.get(); }

private:
    void CreatePlayer(int width, int height);
    void MakeTextures(int width, int height);
    void ReleaseTextures();
    void OnHolderSizeChanged(UIKit::EventContext* context);

    Ref<VideoPlayer> _player;
    std::unique_ptr<RenderTexture> _rtexVideo;
    std::shared_ptr<UIKit::NTexture> _ntexVideo;
    UIKit::GLoader* _imgVideo = nullptr;
    UIKit::GComponent* _holder = nullptr;
    bool _following = false;
};

class UIVideoPlayer : public UIKit::GComponent {
public:
    // Its child "imgVideo" when the package gives one; otherwise a loader of its own, made to
    // cover it, so the video always has somewhere to show.
    UIKit::GLoader* imgVideo = nullptr;

    void ConstructFromXML(const Json* description) override;
    void PlayVideo(const std::string& url);
    void Stop();
    UIVideoPlayerWrapper* wrapper() const { return _wrapperVideo.get(); }
    void Dispose() override;

private:
    std::unique_ptr<UIVideoPlayerWrapper> _wrapperVideo;
};
