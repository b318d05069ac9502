// The desktop advert provider: the game's own "house" advert. It draws nothing itself (the UI
// may show a house panel while IsShowing()); it follows the provider protocol exactly, so the
// pacing logic runs the same as with a real service:
//   Initialize -> onInitialized;  Load -> onLoaded;
//   Show (loaded) -> onShown, then onClosed(true) once showSeconds of real time have passed;
//   Show (not loaded, or already showing) -> onFailedToShow.
// Each callback comes from a Poll after the request; the close timer starts in the Poll after
// the one that delivered onShown, so the two never arrive in the same frame.
#pragma once

#include <string>
#include <vector>

#include "platform/services/advert_provider.h"

namespace qb {

class HouseAdvertProvider final : public AdvertProvider {
  public:
    explicit HouseAdvertProvider(float showSeconds = 1.0f) : showSeconds_(showSeconds) {}

    void Initialize() override;
    void Load() override;
    bool CanShow() const override { return loaded_ && !showing_; }
    void Show() override;
    void Poll(float realDeltaSeconds) override;

    bool IsShowing() const { return showing_; }

  private:
    enum class Event { Initialized, Loaded, Shown, FailedToShow, Closed };
    void Deliver(Event event, const std::string& error);

    float showSeconds_;
    float remainingSeconds_ = 0;
    bool loaded_ = false;
    bool showing_ = false;
    bool shownDelivered_ = false;
    std::vector<std::pair<Event, std::string>> pending_;
};

// Both slots filled with house adverts: what the desktop build uses.
AdvertProviders MakeHouseAdvertProviders(float showSeconds = 1.0f);

}  // namespace qb
