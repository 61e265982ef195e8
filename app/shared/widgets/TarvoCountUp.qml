import QtQuick
import ZmKit
import App

// A number that counts from the value on screen to a new target. `format` turns the shown
// number into text; the first target shows at once. A formatter reads the catalogue when
// called, so the texts also follow a change of language.
ZmLabel {
    id: root
    objectName: "tarvo-count-up"
    property real value: 0
    property var format: function(v) { return String(Math.round(v)) }
    property int duration: 900
    property real shown: value
    property bool started: false

    text: { L10n.localeName; return root.format(root.shown) }
    Accessible.name: { L10n.localeName; return root.format(root.value) }
    Component.onCompleted: { shown = value; started = true }
    onValueChanged: {
        if (!started) return
        counter.stop()
        if (ZmMotion.animationsDisabled) { shown = value; return }
        counter.from = shown
        counter.to = value
        counter.start()
    }
    NumberAnimation {
        id: counter
        target: root
        property: "shown"
        duration: root.duration
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0, 0, 0, 1, 1, 1]
    }
}
