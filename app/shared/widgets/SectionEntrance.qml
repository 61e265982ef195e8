import QtQuick
import ZmKit
import App

// Fades a page in while it rises 8 px into place when its section is entered; once per
// section, not on every rebuild.
Item {
    id: root
    objectName: "section-entrance"
    default property alias content: holder.data
    property string section: ""
    property real progress: 1

    onSectionChanged: {
        if (ZmMotion.animationsDisabled) { progress = 1; return }
        entrance.restart()
    }
    Component.onCompleted: if (!ZmMotion.animationsDisabled) entrance.restart()
    NumberAnimation {
        id: entrance
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 180
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.2, 0, 0, 1, 1, 1]
    }
    Item {
        id: holder
        width: parent.width
        height: parent.height
        opacity: root.progress
        y: (1 - root.progress) * 8
    }
}
