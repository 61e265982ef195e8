import QtQuick
import ZmKit
import App

// Shows the page of a location and fades it in over 300 ms whenever the location changes.
Item {
    id: root
    objectName: "page-transition"
    property string location: ""
    property Component page
    onLocationChanged: {
        loader.opacity = 0
        fade.restart()
    }
    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: root.page
    }
    NumberAnimation {
        id: fade
        target: loader
        property: "opacity"
        to: 1
        duration: ZmMotion.duration(300)
    }
}
