/*
 * Lets the list logic drive the main window's entry, count panel and seven buttons through the
 * MainControls interface. Buttons are addressed by their Control value. The busy look of the entry
 * starts from the palette captured at construction, and the busy cursor is tracked so that it is
 * set and restored once each.
 */
#include "ui/WidgetControls.h"

#include "ui/QtText.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace quornel::ui {

WidgetControls::WidgetControls(QLineEdit* entry, QLabel* countPanel, const std::array<QToolButton*, 7>& buttons)
    : entry_(entry), countPanel_(countPanel), buttons_(buttons), idlePalette_(entry->palette())
{
}

WidgetControls::~WidgetControls()
{
    // Gives back an override cursor still set, so that it does not outlive the controls.
    SetBusyCursor(false);
}

bool WidgetControls::IsEnabled(Control control) const
{
    return Button(control)->isEnabled();
}

void WidgetControls::SetEnabled(Control control, bool enabled)
{
    Button(control)->setEnabled(enabled);
}

void WidgetControls::SetCountText(const std::string& text)
{
    countPanel_->setText(ToQt(text));
}

void WidgetControls::SetEntryBusy(bool busy)
{
    if (busy) {
        // Starts from the idle palette and paints the entry's background in the button colour in
        // all three colour groups, so the disabled entry shows the same way whether the window is
        // active or not.
        QPalette palette = idlePalette_;
        const QColor face = palette.color(QPalette::Active, QPalette::Button);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::Base, face);
        entry_->setEnabled(false);
        entry_->setPalette(palette);
    } else {
        entry_->setEnabled(true);
        // Puts back the palette captured at construction.
        entry_->setPalette(idlePalette_);
    }
}

std::string WidgetControls::EntryText() const
{
    return FromQt(entry_->text());
}

void WidgetControls::SetEntryText(const std::string& text)
{
    entry_->setText(ToQt(text));
}

void WidgetControls::FocusEntryAndSelectAll()
{
    entry_->setFocus(Qt::OtherFocusReason);
    // With all the text selected, the next typing replaces the entry.
    entry_->selectAll();
}

void WidgetControls::SetBusyCursor(bool busy)
{
    // QApplication's override cursors stack, so a repeated SetBusyCursor(true) must not set a
    // second one that a single restore would leave behind.
    if (busy == busyCursor_)
        return;
    busyCursor_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace quornel::ui
