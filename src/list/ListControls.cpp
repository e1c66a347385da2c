/*
 * Keeps the main window's count text and buttons in step with the list size and the busy state
 * through MainControls. While busy, the Add button is disabled and UpdateListControls then changes
 * nothing. For that reason LeaveBusyState must enable Add before it calls UpdateListControls.
 */
#include "list/ListControls.h"

namespace quornel {

using Control = MainControls::Control;

std::optional<ListControlsState> UpdateListControlsRule(bool addEnabled, size_t rows)
{
    if (!addEnabled)
        return std::nullopt;
    // For example, 3 rows give " addr # : 3" with the list buttons on, and 0 rows turn them off.
    return ListControlsState{" addr # : " + std::to_string(rows), rows > 0};
}

void UpdateListControls(MainControls& controls, size_t rows)
{
    const std::optional<ListControlsState> state = UpdateListControlsRule(controls.IsEnabled(Control::Add), rows);
    if (!state)
        return;
    controls.SetCountText(state->CountText);
    // Add, Paste and Load are not touched here; only the busy functions change them.
    for (const Control control : {Control::Remove, Control::Clear, Control::Export, Control::Copy})
        controls.SetEnabled(control, state->ListButtonsEnabled);
}

void EnterBusyState(MainControls& controls)
{
    controls.SetBusyCursor(true);
    controls.SetEntryBusy(true);
    for (const Control control : {Control::Add, Control::Remove, Control::Clear, Control::Paste, Control::Copy, Control::Load, Control::Export})
        controls.SetEnabled(control, false);
}

void LeaveBusyState(MainControls& controls, size_t rows)
{
    controls.SetEntryBusy(false);
    for (const Control control : {Control::Add, Control::Paste, Control::Load})
        controls.SetEnabled(control, true);
    UpdateListControls(controls, rows);
}

HeadlessControls::HeadlessControls()
{
    // Every control starts enabled, then the four list buttons are turned off, matching what
    // UpdateListControls sets for zero rows.
    for (bool& enabled : enabled_)
        enabled = true;
    for (const Control control : {Control::Remove, Control::Clear, Control::Copy, Control::Export})
        SetEnabled(control, false);
}

} // namespace quornel
