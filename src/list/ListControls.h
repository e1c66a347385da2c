#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace quornel {

// The controls of the main window that the list logic reads and sets. The
// window implements it with its widgets; the command line and the tests with
// HeadlessControls.
class MainControls {
public:
    enum class Control { Add, Remove, Clear, Copy, Paste, Load, Export };

    virtual ~MainControls() = default;
    virtual bool IsEnabled(Control control) const = 0;
    virtual void SetEnabled(Control control, bool enabled) = 0;
    virtual void SetCountText(const std::string& text) = 0;
    // Disabled with the button-face background while busy.
    virtual void SetEntryBusy(bool busy) = 0;
    virtual std::string EntryText() const = 0;
    virtual void SetEntryText(const std::string& text) = 0;
    virtual void FocusEntryAndSelectAll() = 0;
    virtual void SetBusyCursor(bool busy) = 0;
};

// What UpdateListControls sets for a list of a given size.
struct ListControlsState {
    std::string CountText;
    bool ListButtonsEnabled = false; // removeButton, clearButton, exportButton, copyButton

    bool operator==(const ListControlsState&) const = default;
};

// The enabling rule: nothing changes while the add button is disabled.
std::optional<ListControlsState> UpdateListControlsRule(bool addEnabled, size_t rows);

void UpdateListControls(MainControls& controls, size_t rows);
void EnterBusyState(MainControls& controls);
void LeaveBusyState(MainControls& controls, size_t rows);

// Controls held in memory: the start state of the window.
class HeadlessControls final : public MainControls {
public:
    HeadlessControls();
    bool IsEnabled(Control control) const override { return enabled_[static_cast<int>(control)]; }
    void SetEnabled(Control control, bool enabled) override { enabled_[static_cast<int>(control)] = enabled; }
    void SetCountText(const std::string& text) override { countText_ = text; }
    void SetEntryBusy(bool busy) override { entryBusy_ = busy; }
    std::string EntryText() const override { return entryText_; }
    void SetEntryText(const std::string& text) override { entryText_ = text; }
    void FocusEntryAndSelectAll() override { entryFocused_ = true; }
    void SetBusyCursor(bool busy) override { busyCursor_ = busy; }

    const std::string& CountText() const { return countText_; }
    bool EntryBusy() const { return entryBusy_; }
    bool EntryFocused() const { return entryFocused_; }
    bool BusyCursor() const { return busyCursor_; }

private:
    bool enabled_[7];
    std::string countText_ = " addr # : 0";
    std::string entryText_;
    bool entryBusy_ = false;
    bool entryFocused_ = false;
    bool busyCursor_ = false;
};

} // namespace quornel
