// The interface the advert pacing talks to: any interstitial advert service fits behind it.
// A provider is driven by the main loop: requests (Initialize, Load, Show) return at once and
// their outcomes arrive as listener callbacks, which run only from inside Poll, on the main
// thread. A callback may issue new requests; their outcomes come in a later Poll.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qb {

// Every callback is optional.
struct AdvertListener {
    std::function<void()> onInitialized{};
    std::function<void(const std::string& error)> onInitializationFailed{};
    std::function<void()> onLoaded{};
    std::function<void(const std::string& error)> onFailedToLoad{};
    std::function<void()> onShown{};
    std::function<void(const std::string& error)> onFailedToShow{};
    std::function<void()> onClicked{};
    std::function<void(bool completed)> onClosed{};  // completed: watched to the end
};

class AdvertProvider {
  public:
    virtual ~AdvertProvider() = default;

    virtual void Initialize() = 0;
    // Prepares one advert; after onLoaded, CanShow() is true until it is shown.
    virtual void Load() = 0;
    virtual bool CanShow() const = 0;
    // Shows the loaded advert (onShown ... onClosed), or reports onFailedToShow.
    virtual void Show() = 0;
    // Delivers pending callbacks; realDeltaSeconds is unscaled frame time (adverts run while
    // the game is paused).
    virtual void Poll(float realDeltaSeconds) = 0;

    void SetListener(AdvertListener listener) { listener_ = std::move(listener); }

  protected:
    const AdvertListener& Listener() const { return listener_; }

  private:
    AdvertListener listener_;
};

// The two slots the pacing uses: the primary service, and the fallback used whenever the
// primary has no advert. Either slot may be empty.
struct AdvertProviders {
    std::unique_ptr<AdvertProvider> primary;
    std::unique_ptr<AdvertProvider> fallback;

    void Poll(float realDeltaSeconds) {
        if (primary) primary->Poll(realDeltaSeconds);
        if (fallback) fallback->Poll(realDeltaSeconds);
    }
};

}  // namespace qb
