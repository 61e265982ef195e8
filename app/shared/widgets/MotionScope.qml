import QtQuick
import ZmKit
import App

// Sets the window-wide "disable animations" flag from the reduce-motion notifier.
Item {
    id: root
    objectName: "motion-scope"
    default property alias content: holder.data
    property var reduceMotion: null
    Binding {
        target: ZmMotion
        property: "animationsDisabled"
        value: root.reduceMotion ? root.reduceMotion.reducedNow : false
    }
    Item { id: holder; anchors.fill: parent }
}
