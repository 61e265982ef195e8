import QtQuick
import ZmKit

// The kit's card: a panel on one of the surface levels, with an emphasis, an optional
// selected look and an optional click action.
Item {
    id: root
    objectName: "app-card"
    default property alias content: inner.data
    // "base", "nested", "surface" or "chrome".
    property string surface: "surface"
    // "primary", "standard" or "quiet".
    property string emphasis: "standard"
    property bool selected: false
    property bool clickable: false
    // A clickable card given a name is a button of its own (see HoverWidget); without one
    // the card's owner carries the name and the keyboard.
    property string accessibleName: ""
    property string accessibleDescription: ""
    // Inner space on every side; -1 takes the emphasis' default (12 standard, 18 primary,
    // 8 quiet).
    property real padding: -1
    readonly property real effectivePadding: padding >= 0 ? padding
        : emphasis === "standard" ? 12 : emphasis === "primary" ? 18 : 8
    readonly property string effectiveSurface: emphasis === "quiet" && surface === "surface" ? "nested" : surface
    readonly property color surfaceFill: effectiveSurface === "base" ? Zm.theme.baseColor
        : effectiveSurface === "nested" ? Zm.theme.nestedSurface
        : effectiveSurface === "chrome" ? Zm.theme.chromeColor : Zm.theme.surfaceColor
    signal tapped()

    implicitWidth: inner.childrenRect.width + 2 * effectivePadding
    implicitHeight: inner.childrenRect.height + 2 * effectivePadding

    Rectangle {
        anchors.fill: parent
        radius: DesktopTokens.borderRadiusSm
        color: root.selected ? Qt.tint(root.surfaceFill, Qt.alpha(Zm.theme.primaryColor, 0.10)) : root.surfaceFill
        border.width: root.selected ? 1.5 : 0
        border.color: Zm.theme.primaryColor
    }
    HoverWidget {
        objectName: root.objectName + ".press"
        anchors.fill: parent
        radius: DesktopTokens.borderRadiusSm
        visible: root.clickable
        accessibleName: root.accessibleName
        accessibleDescription: root.accessibleDescription
        onTapped: root.tapped()
    }
    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: root.effectivePadding
    }
}
