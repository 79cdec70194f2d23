import QtQuick
import Vantle.Theming
import Vantle.OnboardingKit
import Vantle.Onboarding

// The page of a step whose own page is not in the table: its chapter's
// title over a quiet note, so the tour still walks end to end.
Item {
    id: root

    property OnboardingModel model: null
    // Taken when the page is given the model, at its own step: a page moving
    // out keeps showing the step it was made for.
    property string chapterTitle
    property string hue
    onModelChanged: {
        root.chapterTitle = root.model !== null ? root.model.chapterTitle : "";
        root.hue = root.model !== null ? root.model.hue : "";
    }

    OnboardingStepHeader {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.metrics.space(8), 560)
        symbol: "sparkles"
        hue: root.hue
        title: root.chapterTitle
        message: qsTr("This part of the tour is on its way.")
    }
}
