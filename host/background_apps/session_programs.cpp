#include "background_apps/session_programs.h"

#include <QFileInfo>
#include <QRegularExpression>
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

namespace {

bool isMessageBus(const ProcessInfo& process) {
  for (const QString& name : {programName(process), process.name}) {
    if (name == QLatin1String("dbus-daemon") || name.startsWith(QLatin1String("dbus-broker")))
      return true;
  }
  return false;
}

// Started by the user's service manager as a service of its own: a ".service" unit below
// user@<uid>.service. The units it runs for the desktop's applications (XDG autostart,
// launched applications) are named "app-…" and stay applications.
bool inServiceManagerService(const QString& cgroup) {
  const qsizetype manager = cgroup.indexOf(QLatin1String("/user@"));
  if (manager < 0 || cgroup.indexOf(QLatin1Char('/'), manager + 1) < 0) return false;
  const QString unit = cgroup.section(QLatin1Char('/'), -1);
  return unit.endsWith(QLatin1String(".service")) && !unit.startsWith(QLatin1String("app-"));
}

bool startedByTheSession(const ProcessInfo& process, const ProcessInfo* parent) {
  if (inServiceManagerService(process.cgroup)) return true;
  // Without the service manager's groups, the parent tells: the bus starts what it
  // activates as its own child. The user's service manager is no witness here: it adopts
  // every orphan of the session.
  return parent && isMessageBus(*parent);
}

bool isAgentOrSecretKeeper(const QString& name) {
  static const QRegularExpression kinds(
      QStringLiteral("polkit|policykit|authentication-agent|keyring|^kwalletd|"
                     "(^|[-_])agent([-_]?\\d+)?$"),
      QRegularExpression::CaseInsensitiveOption);
  return kinds.match(name).hasMatch();
}

bool isProxy(const QString& name) {
  return name.endsWith(QLatin1String("proxy"), Qt::CaseInsensitive);
}

// The distribution's folders for programs that only other programs start.
bool inLibraryFolder(const QString& path) {
  static const QRegularExpression library(
      QStringLiteral("^/(?:usr/(?:local/)?)?(?:lib|lib32|lib64|libexec)/"));
  return library.match(path).hasMatch();
}

// A daemon by its name: "…d" ("gvfsd", "xfconfd", "kded5"), "…d-<part>" ("gvfsd-fuse"),
// "…-daemon" or "…-service".
bool hasDaemonName(const QString& name) {
  static const QRegularExpression daemon(
      QStringLiteral("^[a-z0-9._-]*[a-z0-9]d\\d*(?:-[a-z0-9]+)*$|-(?:daemon|service)$"),
      QRegularExpression::CaseInsensitiveOption);
  return daemon.match(name).hasMatch();
}

// An application's own folder is named after it: /usr/lib/firefox-esr/firefox-esr,
// /usr/lib/thunderbird/thunderbird-bin.
bool isOwnFolderOf(const QString& folder, const QString& file) {
  if (!file.startsWith(folder, Qt::CaseInsensitive)) return false;
  return file.size() == folder.size() || QStringLiteral("-_.").contains(file.at(folder.size()));
}

// A helper in the desktop's library folders: directly in one (as /usr/lib/gsd-xsettings or
// /usr/lib/x86_64-linux-gnu/dconf-service), or a daemon in a package's folder there
// (/usr/lib/gvfs/gvfsd, /usr/lib/…/tumbler-1/tumblerd). An application that lives in a
// folder of its own name there (/usr/lib/firefox-esr/firefox-esr) is none.
bool isLibraryDaemon(const ProcessInfo& process) {
  const QString& path = process.executablePath;
  if (!inLibraryFolder(path)) return false;
  const QString file = QFileInfo(path).fileName();
  const QString folder = path.section(QLatin1Char('/'), -2, -2);
  static const QRegularExpression libraryRoot(
      QStringLiteral("^(?:lib|lib32|lib64|libexec|[a-z0-9_]+-linux-gnu[a-z0-9_]*)$"));
  if (libraryRoot.match(folder).hasMatch()) return true;
  return !isOwnFolderOf(folder, file) && hasDaemonName(file);
}

}  // namespace

bool isDesktopsOwnProgram(const ProcessInfo& process, const ProcessInfo* parent) {
  if (startedByTheSession(process, parent) || isLibraryDaemon(process)) return true;
  for (const QString& name : {programName(process), process.name}) {
    if (isAgentOrSecretKeeper(name) || isProxy(name)) return true;
  }
  return false;
}

bool isSessionProgram(const ProcessInfo& process, const ProcessInfo* parent) {
  // The executable's name is whole; the process name is cut at 15 characters but is the
  // script's name for a program run by an interpreter.
  const QString program = QFileInfo(process.executablePath).fileName();
  return sessionProgramNames().contains(program) || sessionProgramNames().contains(process.name) ||
         isPortal(process) || inSessionUnits(process.cgroup) ||
         isDesktopsOwnProgram(process, parent);
}

}  // namespace zt::host
