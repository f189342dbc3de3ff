#pragma once

// A replaceable service: the program uses the real implementation, a test
// installs a double for as long as its Override object lives.
template <class Service> class Seam {
public:
    static Service& get() { return current() ? *current() : defaultInstance(); }

    class Override {
    public:
        explicit Override(Service& replacement) : previous_(current()) { current() = &replacement; }
        ~Override() { current() = previous_; }
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Service* previous_;
    };

private:
    static Service*& current() {
        static Service* instance = nullptr;
        return instance;
    }
    // Defined once, beside the real implementation.
    static Service& defaultInstance();
};
