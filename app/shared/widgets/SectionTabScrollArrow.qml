import QtQuick
import ZmKit
import App

// The arrow at one end of a scrolling tab bar: it shows that more tabs lie that way and
// scrolls towards them when clicked. Keyboard and screen-reader users move through the tabs
// themselves, which brings each into view, so the arrow stays out of their way.
Item {
    id: root
    property int glyph: 0
    // On the bar's right end, fading in from the left.
    property bool pointsAfter: false
    signal tapped()

    width: 32
    Accessible.ignored: true

    readonly property color solid: Zm.theme.pageBackground
    readonly property color clear: Qt.rgba(solid.r, solid.g, solid.b, 0)

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.pointsAfter ? root.clear : root.solid }
            GradientStop { position: 0.5; color: root.solid }
            GradientStop { position: 1; color: root.pointsAfter ? root.solid : root.clear }
        }
    }
    ZmIcon {
        anchors.centerIn: parent
        glyph: root.glyph
        size: 16
        color: area.containsMouse ? Zm.theme.textPrimary : Zm.theme.textSecondary
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
