import QtQuick
import ZmKit
import App

// A text field for a password: dots unless `revealed`. Assistive technology reads only as
// many dots as it holds, shown or not (password_field_accessible).
TarvoTextField {
    id: root
    objectName: "tarvo-password-field"
    property bool revealed: false

    echoMode: revealed ? TextInput.Normal : TextInput.Password
    passwordCharacter: "•"
    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
    font.family: ZmFonts.mono
}
