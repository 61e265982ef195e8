import QtQuick
import QtQuick.Templates as T
import ZmKit
import App

// The application's text field: filled with the well colour, an accent outline while it
// has focus, the critical colour while `error` is set or `errorText` is given (the text
// then stands below the field). Everything else is the toolkit's text field.
T.TextField {
    id: root
    objectName: "tarvo-text-field"
    property bool error: false
    property string errorText: ""
    // The name in the accessibility tree where the field's label stands beside it; the
    // placeholder otherwise.
    property string semanticLabel: ""
    readonly property var c: Zm.theme.components
    readonly property bool inError: error || errorText !== ""

    implicitWidth: 240
    implicitHeight: Math.max(32, contentHeight + topPadding + bottomPadding)
    leftPadding: c.inputPaddingH
    rightPadding: c.inputPaddingH
    topPadding: c.inputPaddingV
    bottomPadding: c.inputPaddingV
    verticalAlignment: TextInput.AlignVCenter
    color: c.inputTextColour(enabled)
    selectionColor: c.inputSelection
    selectedTextColor: c.inputText
    placeholderTextColor: c.inputHint
    font.family: c.inputTextStyle.family !== "" ? c.inputTextStyle.family : Qt.application.font.family
    font.pixelSize: c.inputTextStyle.size
    font.weight: c.inputTextStyle.weight > 0 ? c.inputTextStyle.weight : Font.Normal
    selectByMouse: true
    Accessible.role: Accessible.EditableText
    Accessible.name: semanticLabel !== "" ? semanticLabel : placeholderText
    Accessible.description: errorText

    cursorDelegate: Rectangle {
        width: 1
        color: root.c.accent
        visible: root.activeFocus && !root.readOnly && root.selectionStart === root.selectionEnd
    }
    background: Rectangle {
        radius: root.c.inputRadius
        color: root.enabled ? root.c.inputFill : root.c.disabledContainer
        border.width: root.c.inputBorderWidth(root.activeFocus, root.inError)
        border.color: root.c.inputBorder(root.activeFocus, root.inError)
    }
    ZmLabel {
        objectName: "tarvo-text-field-hint"
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: root.text === "" && root.preeditText === "" && root.placeholderText !== ""
        text: root.placeholderText
        textStyle: root.c.inputHintStyle
        color: root.placeholderTextColor
        elide: Text.ElideRight
    }
    ZmLabel {
        objectName: "tarvo-text-field-error"
        y: root.height + 4
        x: root.leftPadding
        width: root.width - root.leftPadding
        visible: root.errorText !== ""
        text: root.errorText
        textStyle: root.c.inputErrorStyle
        color: root.c.inputErrorText
        elide: Text.ElideRight
    }
}
