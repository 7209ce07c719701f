/*
 * Runs other programs for the tests, reads their output and sees that they end. A Process puts its
 * child in a process group of its own with its output on a pipe, and its destructor ends that
 * group. The free functions wait for a condition and tell from /proc whether a process descends
 * from this one.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace zentrova {

using namespace std::chrono_literals;

namespace {

struct Standing {
    char State = 0;
    pid_t Parent = 0;
};

std::optional<Standing> StandingOf(pid_t id) {
    std::ifstream file("/proc/" + std::to_string(id) + "/stat");
    std::string line;
    if (id <= 0 || !std::getline(file, line)) return {};
    // The state and the parent follow the program's name, which is in brackets and may hold brackets itself.
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    Standing standing;
    if (!(rest >> standing.State >> standing.Parent)) return {};
    return standing;
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 40s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void KeepDescendants() {
    // Orphaned descendants are handed to this process instead of to init, so RunsUnderThis still
    // finds it above them.
    if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) throw std::runtime_error("cannot keep the programs that programs start");
}

bool RunsUnderThis(pid_t id) {
    const std::optional<Standing> process = StandingOf(id);
    // A zombie or dead process still has an entry in /proc but no longer runs.
    if (!process || process->State == 'Z' || process->State == 'X') return false;
    for (std::optional<Standing> above = process; above && above->Parent > 0; above = StandingOf(above->Parent)) {
        if (above->Parent == getpid()) return true;
    }
    return false;
}

Process::Process(const Words& command, const Words& settings) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    int pipeEnds[2];
    // Both ends close by themselves when a program is executed. The copy that dup2 makes as
    // standard output stays open.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot start " + command[0]);
    if (id_ == 0) {
        // The group takes the child's own id, which lets the destructor signal it as -id_.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(pipeEnds[1], STDOUT_FILENO);
        for (const std::string& setting : settings) putenv(const_cast<char*>(setting.c_str()));
        execvp(arguments[0], arguments.data());
        // Reached only if execvp fails. It leaves without running the exit handlers copied from
        // the parent.
        _exit(127);
    }
    // While this end stayed open here, reading would never come to the end of the output.
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
}

Process::~Process() {
    kill(-id_, SIGTERM);
    if (!Eventually([this] { return ExitStatus().has_value(); })) kill(id_, SIGKILL);
    close(output_);
}

std::optional<int> Process::ExitStatus() {
    int status = 0;
    // A child can be waited for successfully only once, so its status is kept. Death by a signal
    // counts as -1.
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return status_;
}

std::string Process::ReadLine() {
    std::string line;
    // Reads byte by byte so that nothing after the line is taken from the pipe. An empty result
    // means a blank line or the end of the output.
    for (char letter = 0; read(output_, &letter, 1) == 1 && letter != '\n';) line += letter;
    return line;
}

}  // namespace zentrova
