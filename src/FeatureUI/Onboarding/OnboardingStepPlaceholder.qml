import QtQuick
import Vantle.Theming
import Vantle.OnboardingKit
import Vantle.Onboarding

// The page of a step whose own page is not in the table: its chapter's
// title over a quiet note, so the tour still walks end to end.
Item {
    id: root

    property OnboardingModel model: null

    OnboardingStepHeader {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.metrics.space(8), 560)
        symbol: "sparkles"
        hue: root.model !== null ? root.model.hue : ""
        title: root.model !== null ? root.model.chapterTitle : ""
        message: qsTr("This part of the tour is on its way.")
    }
}
