import QtQuick
import ZmKit

// The kit's desktop dialog: a title bar with icon, title and close button, the content,
// an optional action bar, and (when resizable) eight resize handles. It is placed by its
// caller in a modal layer and closes nothing itself: close button and Escape emit
// `closeRequested`.
Item {
    id: root
    objectName: "zm-dialog"
    property int icon: 0
    property color iconColor: Zm.theme.primaryColor
    property string title: ""
    default property alias content: contentHolder.data
    property list<Item> actions
    property real initialWidth: 560
    property real initialHeight: 400
    property real minWidth: 360
    property real minHeight: 220
    property bool resizable: false
    // The window the dialog is clamped to (its size minus 80 in each direction).
    property real windowWidth: Window.window ? Window.window.width : 1e6
    property real windowHeight: Window.window ? Window.window.height : 1e6
    readonly property alias sizing: sizing
    signal closeRequested()

    width: sizing.shownWidth
    height: sizing.shownHeight
    focus: true
    Keys.onEscapePressed: root.closeRequested()

    DialogSizing {
        id: sizing
        initialWidth: root.initialWidth
        initialHeight: root.initialHeight
        minWidth: root.minWidth
        minHeight: root.minHeight
        windowWidth: root.windowWidth
        windowHeight: root.windowHeight
    }

    ZmShadow {
        objectName: "zm-dialog-shadow"
        target: box
        shadows: AppShadows.modal
        radius: box.radius
        fill: box.color
    }
    Rectangle {
        id: box
        objectName: "zm-dialog-box"
        anchors.fill: parent
        radius: DesktopTokens.borderRadiusMd
        color: Zm.theme.isDark ? "#2B2F36" : "#FFFFFF"
        clip: true

        Column {
            anchors.fill: parent
            Rectangle {
                id: titleBar
                width: parent.width
                height: 44
                color: "transparent"
                Row {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 8
                    ZmIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: root.icon
                        size: 16
                        color: root.iconColor
                        visible: root.icon > 0
                    }
                    ZmLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 16 - 8 - closeButton.width - 8
                        text: root.title
                        textStyle: Zm.theme.titleMedium
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    HoverIconButton {
                        id: closeButton
                        objectName: "zm-dialog-close"
                        anchors.verticalCenter: parent.verticalCenter
                        icon: ZmGlyph.X
                        size: 14
                        tooltip: KitTexts.texts.dialogClose
                        onTapped: root.closeRequested()
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Zm.theme.isDark ? "#3A3F47" : "#D8DAE0"
                }
            }
            Item {
                id: contentHolder
                width: parent.width
                height: parent.height - titleBar.height - (actionBar.visible ? actionBar.height : 0)
            }
            Rectangle {
                id: actionBar
                objectName: "zm-dialog-actions"
                visible: root.actions.length > 0
                width: parent.width
                height: 52
                color: "transparent"
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Zm.theme.isDark ? "#3A3F47" : "#D8DAE0"
                }
                Row {
                    id: actionRow
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    children: root.actions
                }
            }
        }
    }

    Repeater {
        model: root.resizable ? [
            { name: "right", cursor: Qt.SizeHorCursor },
            { name: "left", cursor: Qt.SizeHorCursor },
            { name: "bottom", cursor: Qt.SizeVerCursor },
            { name: "top", cursor: Qt.SizeVerCursor },
            { name: "bottomRight", cursor: Qt.SizeFDiagCursor },
            { name: "bottomLeft", cursor: Qt.SizeBDiagCursor },
            { name: "topRight", cursor: Qt.SizeBDiagCursor },
            { name: "topLeft", cursor: Qt.SizeFDiagCursor }
        ] : []
        delegate: MouseArea {
            required property var modelData
            readonly property bool corner: modelData.name.length > 6
            readonly property bool leftSide: modelData.name.indexOf("eft") >= 0
            readonly property bool rightSide: modelData.name.indexOf("ight") >= 0
            readonly property bool topSide: modelData.name.indexOf("top") === 0
            readonly property bool bottomSide: modelData.name.indexOf("bottom") === 0
            property point last
            objectName: "zm-dialog-handle-" + modelData.name
            cursorShape: modelData.cursor
            x: leftSide ? -3 : rightSide ? root.width + 3 - width : 6
            y: topSide ? -3 : bottomSide ? root.height + 3 - height : 6
            width: corner ? 12 : (leftSide || rightSide) ? 6 : root.width - 12
            height: corner ? 12 : (topSide || bottomSide) ? 6 : root.height - 12
            onPressed: (mouse) => last = mapToItem(null, mouse.x, mouse.y)
            onPositionChanged: (mouse) => {
                const p = mapToItem(null, mouse.x, mouse.y)
                sizing.dragHandle(modelData.name, p.x - last.x, p.y - last.y)
                last = p
            }
        }
    }
}
