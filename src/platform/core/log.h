// The platform log: plain lines at three levels, written to standard error and offered to
// subscribers (an in-game log viewer). Headless runs keep standard output for JSON, so the
// log never writes there.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qb {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);

using Listener = std::function<void(LogLevel, const std::string&)>;
// Adds a listener and returns its id for Unsubscribe. Listeners run on the calling thread.
int Subscribe(Listener listener);
void Unsubscribe(int id);
// Below this level nothing is printed (listeners still hear everything). Default: Info.
void SetPrintLevel(LogLevel level);
}  // namespace Log

}  // namespace qb
