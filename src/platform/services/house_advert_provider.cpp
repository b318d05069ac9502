/*
 * Imitates an advert service with a queue of events and a countdown. Requests change the state
 * flags at once but only queue their outcome; Poll runs the countdown, then empties the queue
 * through Deliver, which picks the matching listener callback.
 */
#include "platform/services/house_advert_provider.h"

namespace qb {

void HouseAdvertProvider::Initialize() {
    pending_.emplace_back(Event::Initialized, "");
}

void HouseAdvertProvider::Load() {
    if (!showing_) loaded_ = true;
    pending_.emplace_back(Event::Loaded, "");
}

void HouseAdvertProvider::Show() {
    if (!CanShow()) {
        pending_.emplace_back(Event::FailedToShow,
                              showing_ ? "an advert is already showing" : "no advert is loaded");
        return;
    }
    loaded_ = false;
    showing_ = true;
    // Holds the countdown until Poll has delivered the Shown event queued below.
    shownDelivered_ = false;
    remainingSeconds_ = showSeconds_;
    pending_.emplace_back(Event::Shown, "");
}

void HouseAdvertProvider::Poll(float realDeltaSeconds) {
    // With showSeconds 1 and polls of 0.5 s, the poll that delivers Shown subtracts nothing, the
    // next leaves 0.5, and the one after reaches 0 and delivers Closed itself.
    if (showing_ && shownDelivered_) {
        remainingSeconds_ -= realDeltaSeconds;
        if (remainingSeconds_ <= 0) {
            showing_ = false;
            shownDelivered_ = false;
            pending_.emplace_back(Event::Closed, "");
        }
    }
    // Callbacks may make new requests; those wait for the next Poll.
    auto events = std::move(pending_);
    // A moved-from vector has unspecified contents, so it is emptied before callbacks add to it.
    pending_.clear();
    for (const auto& [event, error] : events) {
        if (event == Event::Shown) shownDelivered_ = true;
        Deliver(event, error);
    }
}

void HouseAdvertProvider::Deliver(Event event, const std::string& error) {
    const AdvertListener listener = Listener();  // a copy: a callback may replace the listener
    switch (event) {
        case Event::Initialized:
            if (listener.onInitialized) listener.onInitialized();
            break;
        case Event::Loaded:
            if (listener.onLoaded) listener.onLoaded();
            break;
        case Event::Shown:
            if (listener.onShown) listener.onShown();
            break;
        case Event::FailedToShow:
            if (listener.onFailedToShow) listener.onFailedToShow(error);
            break;
        case Event::Closed:
            // Closed is queued only when the countdown has run out, so the advert counts as
            // watched to the end.
            if (listener.onClosed) listener.onClosed(true);
            break;
    }
}

AdvertProviders MakeHouseAdvertProviders(float showSeconds) {
    AdvertProviders providers;
    providers.primary = std::make_unique<HouseAdvertProvider>(showSeconds);
    providers.fallback = std::make_unique<HouseAdvertProvider>(showSeconds);
    return providers;
}

}  // namespace qb
