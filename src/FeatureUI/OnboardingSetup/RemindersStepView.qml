import QtQuick

// The page table's reminders step.
PermissionStepView {
    permission: "reminders"
}
