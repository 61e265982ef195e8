import QtQuick
import ZmKit
import App

// How full the volume is: the bar, used and free, and the share, marked above 70 and 90 %.
Column {
    id: root
    required property diskUtilityView view
    spacing: 6

    Rectangle {
        width: parent.width
        height: 8
        radius: 4
        color: Zm.theme.borderColor
        Rectangle {
            width: parent.width * root.view.usedFraction
            height: parent.height
            radius: 4
            color: Zm.theme.primaryColor
        }
    }
    Item {
        width: parent.width
        height: used.implicitHeight
        Row {
            spacing: 16
            ZmLabel { id: used; text: root.view.usedText; textStyle: Zm.theme.bodySmall }
            ZmLabel { text: root.view.freeText; textStyle: Zm.theme.bodySmall }
        }
        Row {
            anchors.right: parent.right
            spacing: 4
            ZmIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.view.usageLevel > 0
                glyph: root.view.usageLevel > 1 ? ZmGlyph.AlertOctagon : ZmGlyph.AlertTriangle
                size: 14
                color: root.view.usageLevel > 1 ? Zm.theme.statusCritical : Zm.theme.statusWarning
            }
            ZmLabel {
                objectName: "diskUtility.percent"
                text: root.view.percentText
                textStyle: Zm.theme.bodySmall
                font.weight: Font.DemiBold
            }
        }
    }
}
