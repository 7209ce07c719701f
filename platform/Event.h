#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace zentrova {

// Something that happens, and the handlers that run when it does, in the order in which they were added.
template <typename... Arguments>
class Event {
public:
    void operator+=(std::function<void(Arguments...)> handler) { handlers_.push_back(std::move(handler)); }

    bool HasHandlers() const { return !handlers_.empty(); }

    void operator()(Arguments... arguments) const {
        for (const auto& handler : handlers_) handler(arguments...);
    }

private:
    std::vector<std::function<void(Arguments...)>> handlers_;
};

}  // namespace zentrova
