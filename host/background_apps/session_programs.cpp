#include "background_apps/session_programs.h"

#include <QFileInfo>
#include <QSet>

namespace zt::host {

namespace {

const QSet<QString>& sessionProgramNames() {
  static const QSet<QString> kNames = {
      // message bus
      QStringLiteral("dbus-daemon"), QStringLiteral("dbus-broker"),
      QStringLiteral("dbus-broker-launch"), QStringLiteral("dbus-launch"),
      QStringLiteral("dbus-run-session"),
      // display servers
      QStringLiteral("X"), QStringLiteral("Xorg"), QStringLiteral("Xwayland"),
      QStringLiteral("Xvfb"), QStringLiteral("Xvnc"), QStringLiteral("Xtigervnc"),
      // compositors, window managers, shells, panels and notification daemons
      QStringLiteral("gnome-shell"), QStringLiteral("mutter"), QStringLiteral("kwin_x11"),
      QStringLiteral("kwin_wayland"), QStringLiteral("kwin_wayland_wrapper"),
      QStringLiteral("plasmashell"), QStringLiteral("weston"), QStringLiteral("sway"),
      QStringLiteral("swaybg"), QStringLiteral("Hyprland"), QStringLiteral("labwc"),
      QStringLiteral("wayfire"), QStringLiteral("river"), QStringLiteral("cage"),
      QStringLiteral("xfwm4"), QStringLiteral("xfce4-panel"), QStringLiteral("xfdesktop"),
      QStringLiteral("xfsettingsd"), QStringLiteral("xfce4-notifyd"), QStringLiteral("openbox"),
      QStringLiteral("i3"), QStringLiteral("i3bar"), QStringLiteral("bspwm"),
      QStringLiteral("awesome"), QStringLiteral("fluxbox"), QStringLiteral("icewm"),
      QStringLiteral("metacity"), QStringLiteral("compiz"), QStringLiteral("marco"),
      QStringLiteral("mate-panel"), QStringLiteral("muffin"), QStringLiteral("cinnamon"),
      QStringLiteral("budgie-wm"), QStringLiteral("budgie-panel"), QStringLiteral("lxpanel"),
      QStringLiteral("lxqt-panel"), QStringLiteral("picom"), QStringLiteral("compton"),
      QStringLiteral("xcompmgr"), QStringLiteral("waybar"), QStringLiteral("dunst"),
      QStringLiteral("mako"), QStringLiteral("swaync"), QStringLiteral("wrapper-1.0"),
      QStringLiteral("wrapper-2.0"),  // hosts of the Xfce panel's plugins
      // screen lockers and power managers
      QStringLiteral("light-locker"), QStringLiteral("xscreensaver"),
      QStringLiteral("xfce4-screensaver"), QStringLiteral("gnome-screensaver"),
      QStringLiteral("mate-screensaver"), QStringLiteral("cinnamon-screensaver"),
      QStringLiteral("xss-lock"), QStringLiteral("swayidle"), QStringLiteral("swaylock"),
      QStringLiteral("xfce4-power-manager"), QStringLiteral("mate-power-manager"),
      QStringLiteral("lxqt-powermanagement"),
      // session managers and starters
      QStringLiteral("gnome-session"), QStringLiteral("gnome-session-binary"),
      QStringLiteral("gnome-session-ctl"), QStringLiteral("gnome-session-service"),
      QStringLiteral("ksmserver"), QStringLiteral("startplasma-x11"),
      QStringLiteral("startplasma-wayland"), QStringLiteral("plasma_session"),
      QStringLiteral("xfce4-session"), QStringLiteral("mate-session"),
      QStringLiteral("cinnamon-session"), QStringLiteral("cinnamon-session-binary"),
      QStringLiteral("lxsession"), QStringLiteral("lxqt-session"), QStringLiteral("budgie-session"),
      QStringLiteral("x-session-manager"), QStringLiteral("xinit"), QStringLiteral("startx"),
      QStringLiteral("gdm-x-session"), QStringLiteral("gdm-wayland-session"),
      QStringLiteral("sddm-helper"),
      // sound and media servers
      QStringLiteral("pipewire"), QStringLiteral("pipewire-pulse"), QStringLiteral("wireplumber"),
      QStringLiteral("pipewire-media-session"), QStringLiteral("pulseaudio"),
      QStringLiteral("jackd"), QStringLiteral("jackdbus"),
      // the user's service manager (its "(sd-pam)" helper runs the same program)
      QStringLiteral("systemd"),
      // keyrings, agents, input methods, accessibility bus and portals
      QStringLiteral("gnome-keyring-daemon"), QStringLiteral("kwalletd5"),
      QStringLiteral("kwalletd6"), QStringLiteral("ssh-agent"), QStringLiteral("gpg-agent"),
      QStringLiteral("ibus-daemon"), QStringLiteral("fcitx"), QStringLiteral("fcitx5"),
      QStringLiteral("at-spi-bus-launcher"), QStringLiteral("at-spi2-registryd"),
      QStringLiteral("xdg-desktop-portal"), QStringLiteral("xdg-desktop-portal-gnome"),
      QStringLiteral("xdg-desktop-portal-gtk"), QStringLiteral("xdg-desktop-portal-kde"),
      QStringLiteral("xdg-desktop-portal-wlr"), QStringLiteral("xdg-document-portal"),
      QStringLiteral("xdg-permission-store"), QStringLiteral("lxpolkit"),
      QStringLiteral("polkit-gnome-authentication-agent-1"),
      QStringLiteral("polkit-kde-authentication-agent-1"), QStringLiteral("xfce-polkit"),
      QStringLiteral("lxqt-policykit-agent"), QStringLiteral("gcr-ssh-agent"),
      // FUSE mount helpers: the document portal's (and any other) file system goes with them
      QStringLiteral("fusermount"), QStringLiteral("fusermount3")};
  return kNames;
}

// The program's whole name: the executable's file name, else the process name.
QString programName(const ProcessInfo& process) {
  const QString file = QFileInfo(process.executablePath).fileName();
  return file.isEmpty() ? process.name : file;
}

// The user's service manager keeps the units essential to the graphical session in its
// session.slice, and itself in init.scope.
bool inSessionUnits(const QString& cgroup) {
  const qsizetype manager = cgroup.indexOf(QLatin1String("/user@"));
  if (manager < 0) return false;
  const QStringView units = QStringView(cgroup).mid(manager);
  return units.contains(QLatin1String("/session.slice/")) ||
         units.endsWith(QLatin1String("/init.scope"));
}

}  // namespace

bool isPortal(const ProcessInfo& process) {
  // Every desktop's flavour of the portal ("xdg-desktop-portal-hyprland"), the document
  // portal and the permission store the portals keep.
  for (const QString& name : {programName(process), process.name}) {
    if (name.startsWith(QLatin1String("xdg-desktop-portal")) ||
        name == QLatin1String("xdg-document-portal") ||
        name == QLatin1String("xdg-permission-store"))
      return true;
  }
  return false;
}

bool isSessionProgram(const ProcessInfo& process) {
  // The executable's name is whole; the process name is cut at 15 characters but is the
  // script's name for a program run by an interpreter.
  const QString program = QFileInfo(process.executablePath).fileName();
  return sessionProgramNames().contains(program) || sessionProgramNames().contains(process.name) ||
         isPortal(process) || inSessionUnits(process.cgroup);
}

}  // namespace zt::host
