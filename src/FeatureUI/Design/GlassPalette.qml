pragma Singleton
import QtQuick

// The platform's active colours the glass backings draw with: one palette
// for every glass surface of an engine, not one each.
SystemPalette {
    colorGroup: SystemPalette.Active
}
