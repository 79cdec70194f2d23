import QtQuick

// The page table's calendars step.
PermissionStepView {
    permission: "calendars"
}
