#include "desktop_entry/desktop_entry.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

using zt::helpers::DesktopEntry;
using zt::helpers::exec_words;

TEST(DesktopEntry, ReadsOnlyTheEntryGroup) {
  const auto entry = DesktopEntry::parse(
      "# a comment\n[Other]\nName=Wrong\n[Desktop Entry]\r\n#Name=Commented\n"
      " Name = Text Editor \nName[de]=Texteditor\nName=Second\nNoDisplay=True\nHidden=true\n"
      "Comment=Edits\\stext\\nfiles\\\\ and \\q\n[Desktop Action new]\nExec=late\n");
  EXPECT_EQ(entry.value("Name"), "Text Editor");
  EXPECT_EQ(entry.value("Name[de]"), "Texteditor");
  EXPECT_EQ(entry.value("Comment"), "Edits text\nfiles\\ and \\q");
  EXPECT_EQ(entry.value("Exec"), std::nullopt);  // only in the action group
  EXPECT_FALSE(entry.flag("NoDisplay"));         // booleans are lower-case
  EXPECT_TRUE(entry.flag("Hidden"));
  EXPECT_FALSE(entry.flag("Terminal"));
}

TEST(DesktopEntry, AFileWithoutTheGroupIsEmptyAndAMissingFileIsNothing) {
  EXPECT_TRUE(DesktopEntry::parse("Name=Loose\n[Other]\nName=x\n").empty());
  zt::testing::TempDir dir;
  EXPECT_EQ(zt::helpers::read_desktop_entry(dir.path() / "missing.desktop"), std::nullopt);
  const auto file = dir.write("a.desktop", "[Desktop Entry]\nName=A");  // no final newline
  EXPECT_EQ(zt::helpers::read_desktop_entry(file)->value("Name"), "A");
}

TEST(DesktopEntry, ExecWordsUnquote) {
  struct Case {
    std::string exec;
    std::vector<std::string> words;
  };
  const std::vector<Case> cases{
      {"vim %F", {"vim", "%F"}},
      {"\"/home/ann/My Apps/Tool.AppImage\" %U", {"/home/ann/My Apps/Tool.AppImage", "%U"}},
      {"\"say \\\"hi\\\" \\$HOME\"", {"say \"hi\" $HOME"}},
      {"  env A=1\t/bin/x  ", {"env", "A=1", "/bin/x"}},
      {"\"unclosed quote", {"unclosed quote"}},
      {"", {}},
  };
  for (const auto& [exec, words] : cases) EXPECT_EQ(exec_words(exec), words) << exec;
}

// The program a launcher runs, never a shell or an interpreter by itself.
TEST(DesktopEntry, TheLaunchedProgramIsTheProgramItself) {
  struct Case {
    std::string exec;
    std::string program;
  };
  const std::vector<Case> cases{
      {"vim %F", "vim"},
      {"/opt/app/bin/app --new", "/opt/app/bin/app"},
      {"env GDK_BACKEND=x11 -u LANG /opt/app/bin/app %U", "/opt/app/bin/app"},
      {"env -u LANG LC_ALL=C nice -n 5 app", "app"},
      {"/bin/sh /opt/app/bin/app", "/opt/app/bin/app"},
      {"sh -c \"cd /opt/app && exec ./run\"", "./run"},
      {"sh -c \"export A=1; /opt/app/bin/app | tee log\"", "/opt/app/bin/app"},
      {"sh -c \"exec /opt/app/bin/app --flag\"", "/opt/app/bin/app"},
      {"bash -ec \"FOO=1 /opt/app/bin/app --x 'a b'\" app %F", "/opt/app/bin/app"},
      {"python3 /usr/share/tool/tool.py %f", "/usr/share/tool/tool.py"},
      {"/usr/bin/python3.11 -u -O /usr/share/tool/tool.py", "/usr/share/tool/tool.py"},
      {"java -jar /opt/ide/ide.jar", "/opt/ide/ide.jar"},
      {"python3 -m tool", ""},
      {"perl -e 'print 1'", ""},
      {"bash", ""},
      {"sh -c", ""},
      {"python3 %f", ""},
      {"%U", ""},
      {"env", ""},
  };
  for (const auto& [exec, program] : cases) {
    EXPECT_EQ(zt::helpers::launched_program(exec_words(exec)), program) << exec;
  }
}

}  // namespace
