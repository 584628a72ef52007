// UrlOpener: opens an address in the system browser. The system opener starts `xdg-open URL`
// from an argument vector (never a shell) and does not wait for it; the recording opener, used
// in headless runs and by tests, only keeps the addresses. The engine opens what it is given:
// checking the scheme is the caller's job.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace dialogs {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Opens [url]; false when the launcher could not start.
    virtual bool open(const std::string& url) = 0;

    // The opener for the next address: one set by setOpener, else the recording opener in a
    // headless run (no application or no window) and the system opener otherwise.
    static std::shared_ptr<UrlOpener> current();
    // Forces [opener]; null returns to the automatic choice.
    static void setOpener(std::shared_ptr<UrlOpener> opener);
    // The recording opener headless runs use (always the same object).
    static std::shared_ptr<class RecordingUrlOpener> recording();
};

// Starts xdg-open with the address as its one argument.
class SystemUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override;
};

// Keeps every address it is asked to open, in order.
class RecordingUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override;
    std::vector<std::string> urls() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> urls_;
};

}  // namespace dialogs
