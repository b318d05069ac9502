// SaveRegistry: the writers and readers of one kind of saved file, one pair per top-level key
// of the file ("creatures", "wires", "pins", ...). Each subsystem registers the pair for its
// own components when it starts, so the code that saves and loads a file includes no subsystem
// and a new subsystem adds its records without touching it.
//  - A key is registered once; a second registration is a bug and asserts.
//  - Writing calls every writer in registration order. Reading calls the reader of each
//    registered key the file has; a key the file lacks (a file older than that record) is
//    left alone, so nothing of that kind is restored.
//  - Bad data is the reader's to report: it logs a tagged line and returns false. A reader
//    that throws instead (a JSON value of an unexpected type) is caught here and counted the
//    same way; no exception leaves ReadAll, and the other records are still read. Readers
//    look keys up with FindKey or Read (platform/storage/json_records.h), or with at(), which
//    throws; never with operator[] on a const value, which aborts on a missing key.
//  - Keys no reader serves are skipped and handed back as read, so a file passed through this
//    game keeps what a newer version or a subsystem that is not loaded wrote.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/object_numbers.h"
#include "persistence/save_group.h"
#include "platform/storage/json_records.h"

namespace qb {

// The value stored under the writer's key, referring to objects by their numbers.
using RecordWriter = std::function<Json(const SaveGroup& group, const ObjectNumbers& numbers)>;
// Restores what the record under the reader's key says onto the group's objects. False on bad
// data, after a log line that names what was wrong.
using RecordReader =
    std::function<bool(const Json& record, const SaveGroup& group, const ObjectNumbers& numbers)>;

struct ReadReport {
    std::vector<std::string> failedKeys;  // registered keys whose reader refused the record
    Json unknownKeys = Json::object();    // the file's keys no reader serves, in file order
};

class SaveRegistry {
  public:
    // `fileKind` names the file in log lines ("contraption").
    explicit SaveRegistry(std::string fileKind) : fileKind_(std::move(fileKind)) {}
    SaveRegistry(const SaveRegistry&) = delete;
    SaveRegistry& operator=(const SaveRegistry&) = delete;

    // Adds the pair for `key`; asserts when the key is empty or already registered.
    void Register(std::string key, RecordWriter writer, RecordReader reader);
    bool Has(std::string_view key) const;
    // The registered keys in registration order.
    std::vector<std::string> Keys() const;

    // Writes every registered record into `file` (made an object if it is not one). A key that
    // `file` already has keeps its place, so a caller can lay out the file's key order first
    // with placeholders; other keys are appended in registration order. Then every key of
    // `kept` (ReadReport::unknownKeys of the file this group came from) that `file` still
    // lacks is appended as it was read.
    void WriteAll(const SaveGroup& group, const ObjectNumbers& numbers, Json& file,
                  const Json& kept = Json::object()) const;

    // Reads the records of `file` onto the group. Empty, with a log line, when `file` is not
    // a JSON object; otherwise which records failed and which keys were not read.
    std::optional<ReadReport> ReadAll(const Json& file, const SaveGroup& group,
                                      const ObjectNumbers& numbers) const;

  private:
    struct Entry {
        std::string key;
        RecordWriter writer;
        RecordReader reader;
    };
    const Entry* Find(std::string_view key) const;

    std::string fileKind_;
    std::vector<Entry> entries_;  // few keys: a list keeps registration order and is fast enough
};

// The records of contraption files; subsystems register theirs here at start-up.
SaveRegistry& ContraptionRecords();

}  // namespace qb
