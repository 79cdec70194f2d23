pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Activity
import Vantle.Design
import Vantle.Theming

// The origin, kind and date menus of the recently edited page, each shown
// as a chip: accent-filled while its filter is set (the date chip always).
Row {
    id: root

    required property ActivityPageModel page

    objectName: "activityFilterBar"
    spacing: Theme.metrics.space(2)

    TagChipMenu {
        objectName: "originMenu"
        label: root.page.originLabel
        symbol: "person.crop.circle"
        isSelected: root.page.originFilter.length > 0
        options: root.page.originOptions
        onChosen: value => root.page.originFilter = value
    }
    TagChipMenu {
        objectName: "kindMenu"
        label: root.page.kindLabel
        symbol: "tag"
        isSelected: root.page.kindFilter.length > 0
        options: root.page.kindOptions
        onChosen: value => root.page.kindFilter = value
    }
    TagChipMenu {
        objectName: "dateMenu"
        label: root.page.dateLabel
        symbol: "calendar"
        isSelected: true
        options: root.page.dateOptions
        onChosen: value => root.page.dateFilter = value
    }
}
