#pragma once

#include <dlfcn.h>

namespace zentrova {

// A library loaded at need, and for good. The sound libraries bring some sixty others with them, which would delay
// every program's start if they were linked.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* name) : handle_(dlopen(name, RTLD_LAZY | RTLD_LOCAL)) {}

    template <class Function>
    Function* Find(const char* name) {
        void* address = handle_ ? dlsym(handle_, name) : nullptr;
        if (!address) complete_ = false;
        return reinterpret_cast<Function*>(address);
    }

    // Whether every function asked for was found.
    bool IsComplete() const { return complete_; }

private:
    void* handle_;
    bool complete_ = true;
};

// In a class derived from SharedLibrary: a member with the name and the type of the library's function.
#define ZENTROVA_IMPORT(name) decltype(::name)* name = Find<decltype(::name)>(#name)

}  // namespace zentrova
