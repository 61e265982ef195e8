import QtQuick

// The launch splash over the main window; every value comes from the host's C++ side.
Rectangle {
    id: splash
    objectName: "launch-splash"
    anchors.fill: parent
    z: 1000000

    property color backgroundColor
    property color foregroundColor
    property color secondaryColor
    property url iconSource
    property string titleText
    property string subtitleText
    property string statusText

    color: backgroundColor
    radius: 11
    clip: true

    // Swallows input while the splash is up.
    MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.AllButtons }

    Image {
        id: icon
        objectName: "launch-splash-icon"
        width: 96
        height: 96
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -70
        source: splash.iconSource
        sourceSize: Qt.size(192, 192)
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    Text {
        id: title
        objectName: "launch-splash-title"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: icon.bottom
        anchors.topMargin: 28
        text: splash.titleText
        color: splash.foregroundColor
        font.pixelSize: 34
        font.bold: true
        font.letterSpacing: -0.5
    }

    Text {
        id: subtitle
        objectName: "launch-splash-subtitle"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: 6
        text: splash.subtitleText
        color: splash.secondaryColor
        opacity: 0.8
        font.pixelSize: 14
        font.weight: Font.Medium
        font.letterSpacing: 3.0
    }

    Text {
        id: status
        objectName: "launch-splash-status"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: subtitle.bottom
        anchors.topMargin: 80
        text: splash.statusText
        color: splash.secondaryColor
        font.pixelSize: 13

        SequentialAnimation on opacity {
            loops: Animation.Infinite
            NumberAnimation { from: 0.45; to: 1.0; duration: 1400; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 1.0; to: 0.45; duration: 1400; easing.type: Easing.InOutQuad }
        }
    }
}
