#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zentrova {

using Words = std::vector<std::string>;

// Polls until the condition holds; false if it never does within the patience of a user.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

// Makes this process the parent of the programs that its own programs start and leave to run on their own, so that
// every program started from here stays one of its descendants.
void KeepDescendants();
// Whether that process still runs (it has not ended, nor waits to be reaped) and descends from this one.
[[nodiscard]] bool RunsUnderThis(pid_t id);

// Another program, killed with the object together with any that it has started.
class Process {
public:
    // Each setting is "NAME=value".
    explicit Process(const Words& command, const Words& settings = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t Id() const { return id_; }
    // Nothing while it runs.
    std::optional<int> ExitStatus();
    // Waits for a line of its output, or for the end of it.
    std::string ReadLine();

private:
    pid_t id_ = 0;
    int output_ = -1;
    std::optional<int> status_;
};

}  // namespace zentrova
