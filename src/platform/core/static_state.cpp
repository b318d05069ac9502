#include "platform/core/static_state.h"

#include <deque>

namespace qb::StaticState {
namespace {

struct Entry {
    StaticLifetime lifetime;
    std::function<void()> reset;
};

// Built on first use: values enter it while the program's statics are being initialised. A deque,
// so that an entry added while a reset runs leaves the running one in place.
std::deque<Entry>& Entries() {
    static std::deque<Entry> entries;
    return entries;
}

void ResetWhere(bool (*chosen)(StaticLifetime)) {
    auto& entries = Entries();
    // By index: a reset may touch a function-local value for the first time, which enters it.
    for (size_t i = 0; i < entries.size(); ++i)
        if (chosen(entries[i].lifetime)) entries[i].reset();
}

}  // namespace

void Register(StaticLifetime lifetime, std::function<void()> reset) {
    Entries().push_back({lifetime, std::move(reset)});
}

void ResetSceneValues() {
    ResetWhere([](StaticLifetime l) { return l == StaticLifetime::Scene; });
}

void ResetAll() {
    ResetWhere([](StaticLifetime) { return true; });
}

}  // namespace qb::StaticState
