/*
 * Declares the adapter that puts MainControls over the main window's widgets. It stores the widget
 * pointers it is given, keeps the entry's original palette for the busy look, and keeps a flag
 * that pairs each busy cursor with one restore. Copying is deleted, so one object alone owns that
 * cursor state.
 */
#pragma once

#include "list/ListControls.h"

#include <QPalette>

#include <array>

class QLabel;
class QLineEdit;
class QToolButton;

namespace quornel::ui {

// The controls that the list logic reads and sets, over the main window's widgets.
class WidgetControls final : public MainControls {
public:
    WidgetControls(QLineEdit* entry, QLabel* countPanel, const std::array<QToolButton*, 7>& buttons);
    ~WidgetControls() override;
    WidgetControls(const WidgetControls&) = delete;
    WidgetControls& operator=(const WidgetControls&) = delete;

    bool IsEnabled(Control control) const override;
    void SetEnabled(Control control, bool enabled) override;
    void SetCountText(const std::string& text) override;
    void SetEntryBusy(bool busy) override;
    std::string EntryText() const override;
    void SetEntryText(const std::string& text) override;
    void FocusEntryAndSelectAll() override;
    void SetBusyCursor(bool busy) override;

private:
    // The Control value is used directly as the array index.
    QToolButton* Button(Control control) const { return buttons_[static_cast<size_t>(control)]; }

    QLineEdit* entry_;
    QLabel* countPanel_;
    std::array<QToolButton*, 7> buttons_; // in the order of MainControls::Control
    // The entry's palette as it was at construction; SetEntryBusy(false) restores it.
    QPalette idlePalette_;
    // True while this object has set an override cursor.
    bool busyCursor_ = false;
};

} // namespace quornel::ui
