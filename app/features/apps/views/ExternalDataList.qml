import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The application's data outside its bundle: the summary, then each category with its
// places, each of which can be revealed.
Item {
    id: root
    objectName: "apps.contents.external"
    property packageDialogView view

    TarvoSpinner {
        anchors.centerIn: parent
        visible: root.view.externalMode === "loading"
    }
    ZmLabel {
        objectName: "apps.contents.external.empty"
        anchors.centerIn: parent
        visible: root.view.externalMode === "empty"
        text: root.view.externalMessage
        textStyle: Zm.theme.bodySmall
        color: Zm.theme.textSecondary
    }
    ListView {
        id: sections
        anchors.fill: parent
        visible: root.view.externalMode === "list"
        clip: true
        spacing: 12
        model: root.view.sections
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ZmScrollBar {}
        header: ZmLabel {
            objectName: "apps.contents.external.summary"
            width: sections.width
            bottomPadding: 10
            text: root.view.externalSummary
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
        }
        delegate: Column {
            id: section
            required property externalSectionView modelData
            width: sections.width
            spacing: 2
            Item {
                width: parent.width
                height: 28
                ZmIcon {
                    id: sectionIcon
                    glyph: section.modelData.icon
                    size: 16
                    color: Zm.theme.textSecondary
                    anchors.verticalCenter: parent.verticalCenter
                }
                ZmLabel {
                    anchors.left: sectionIcon.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: section.modelData.label
                    textStyle: Zm.theme.bodyMedium
                    font.weight: Font.Medium
                    Accessible.role: Accessible.Heading
                }
                ZmLabel {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: section.modelData.sizeText
                    textStyle: Zm.theme.bodySmall
                    font.weight: Font.Bold
                }
            }
            Repeater {
                model: section.modelData.rows
                delegate: Item {
                    id: place
                    required property leftoverRowView modelData
                    width: section.width
                    height: 30
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Row
                    Accessible.name: modelData.shownPath
                    Accessible.onPressAction: Apps.contentsReveal(modelData.path)
                    // On the row itself, so the pointer over its path or its button still counts.
                    HoverHandler { id: placeHover }
                    TarvoFocusRing { visible: place.activeFocus; target: place }
                    Rectangle {
                        anchors.fill: parent
                        radius: 4
                        color: placeHover.hovered ? Zm.theme.hoverOverlay : "transparent"
                    }
                    TarvoElidedLabel {
                        objectName: "apps.contents.external.path"
                        anchors.left: parent.left
                        anchors.leftMargin: 24
                        anchors.right: placeSize.left
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: place.modelData.shownPath
                        textStyle: Zm.theme.labelSmall
                        font.family: ZmFonts.mono
                        elide: Text.ElideMiddle
                    }
                    ZmLabel {
                        id: placeSize
                        anchors.right: reveal.left
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        text: place.modelData.sizeText
                        textStyle: Zm.theme.labelSmall
                        color: Zm.theme.textSecondary
                    }
                    TarvoIconButton {
                        id: reveal
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        opacity: placeHover.hovered || place.activeFocus ? 1 : 0
                        icon: ZmGlyph.Folder
                        tooltip: root.view.revealLabel
                        Accessible.role: Accessible.Button
                        Accessible.name: root.view.revealLabel
                        Accessible.onPressAction: Apps.contentsReveal(place.modelData.path)
                        onClicked: Apps.contentsReveal(place.modelData.path)
                        Behavior on opacity { NumberAnimation { duration: ZmMotion.duration(80) } }
                    }
                }
            }
        }
    }
}
