import QtQuick
import Vantle.ItemLinks

// The Linked Items section's page, loaded when it is first shown.
LinkedItemsRootView {}
