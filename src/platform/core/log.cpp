/*
 * Prints each line to standard error if its level allows and hands it to subscribers; one mutex
 * guards the list, the id counter and the print level.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace qb::Log {
namespace {
struct Subscriber {
    int id;
    Listener listener;
};
std::mutex mutex;
std::vector<Subscriber> subscribers;
int nextId = 1;
LogLevel printLevel = LogLevel::Info;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}
}  // namespace

void Write(LogLevel level, std::string_view message) {
    std::string line(message);
    std::vector<Subscriber> copy;
    {
        std::lock_guard lock(mutex);
        // Compares by enum order: at Warning, an Info line is not printed but still reaches
        // listeners.
        if (level >= printLevel) std::fprintf(stderr, "[%s] %s\n", Prefix(level), line.c_str());
        // Listeners run from this copy after the lock is released, so one may log or subscribe
        // without deadlocking; one unsubscribed meanwhile can still get this line.
        copy = subscribers;
    }
    for (auto& s : copy) s.listener(level, line);
}
void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

int Subscribe(Listener listener) {
    std::lock_guard lock(mutex);
    subscribers.push_back({nextId, std::move(listener)});
    // Returns the id just stored, then advances: the first caller gets 1, the next 2.
    return nextId++;
}
void Unsubscribe(int id) {
    std::lock_guard lock(mutex);
    std::erase_if(subscribers, [id](const Subscriber& s) { return s.id == id; });
}
void SetPrintLevel(LogLevel level) {
    std::lock_guard lock(mutex);
    printLevel = level;
}
}  // namespace qb::Log
