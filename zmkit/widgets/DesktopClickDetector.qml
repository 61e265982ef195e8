import QtQuick
import ZmKit

// Reports single clicks at once and recognises a second click within 300 ms as a double
// click (the first click was already reported).
MouseArea {
    id: root
    objectName: "desktop-click-detector"
    property bool detectDouble: false
    signal tapped()
    signal doubleTapped()

    acceptedButtons: Qt.LeftButton
    ClickDetector {
        id: detector
        detectDouble: root.detectDouble
        onTapped: root.tapped()
        onDoubleTapped: root.doubleTapped()
    }
    onClicked: detector.click()
}
