#include <gtest/gtest.h>

#include <QStringList>

#include "catalogue_fixture.h"

namespace zt::app {
namespace {

using testing::catalogue;
using testing::kLanguages;
using testing::SixTexts;

using Row = testing::TellingRow;

class TellingRows : public ::testing::TestWithParam<Row> {};

TEST_P(TellingRows, ReadAsWrittenInEveryLanguage) { testing::expectReadsAsWritten(GetParam()); }

const QString kLinux = QStringLiteral("linux");

// clang-format off
const Row kRows[] = {
    // Integers: plain digits, the sign placed as each language writes it.
    {"progress_0", [](auto& l) { return l.common_progressSemantics(0); },
     {u"Progress: 0%", u"Fortschritt: 0 %", u"Progreso: 0 %", u"Progression : 0 %", u"Voortgang: 0%", u"Progresso: 0%"}},
    {"progress_100", [](auto& l) { return l.common_progressSemantics(100); },
     {u"Progress: 100%", u"Fortschritt: 100 %", u"Progreso: 100 %", u"Progression : 100 %", u"Voortgang: 100%", u"Progresso: 100%"}},
    {"no_grouping", [](auto& l) { return l.dash_gpuCores(1234567); },
     {u"1234567 cores", u"1234567 Kerne", u"1234567 núcleos", u"1234567 cœurs", u"1234567 kernen", u"1234567 núcleos"}},
    {"negative", [](auto& l) { return l.milestone_reclaimed(-10); },
     {u"-10 GB reclaimed in all", u"-10 GB insgesamt freigegeben", u"-10 GB recuperados en total",
      u"-10 Go récupérés au total", u"-10 GB in totaal vrijgemaakt", u"-10 GB recuperados no total"}},

    // A plural without a zero form: 0 is "one" in French and Portuguese only.
    {"timeout_0", [](auto& l) { return l.settings_portScanTimeoutSemantics(0); },
     {u"0 seconds", u"0 Sekunden", u"0 segundos", u"0 seconde", u"0 seconden", u"0 segundo"}},
    {"timeout_1", [](auto& l) { return l.settings_portScanTimeoutSemantics(1); },
     {u"1 second", u"1 Sekunde", u"1 segundo", u"1 seconde", u"1 seconde", u"1 segundo"}},
    {"timeout_2", [](auto& l) { return l.settings_portScanTimeoutSemantics(2); },
     {u"2 seconds", u"2 Sekunden", u"2 segundos", u"2 secondes", u"2 seconden", u"2 segundos"}},
    {"timeout_million", [](auto& l) { return l.settings_portScanTimeoutSemantics(1000000); },
     {u"1000000 seconds", u"1000000 Sekunden", u"1000000 segundos", u"1000000 secondes", u"1000000 seconden", u"1000000 segundos"}},

    // A zero form beats the language's category.
    {"findings_0", [](auto& l) { return l.activity_smartScanFindings(0); },
     {u"Smart Scan completed: all clear", u"Smart-Scan abgeschlossen: alles in Ordnung",
      u"Análisis inteligente completado: todo en orden", u"Analyse intelligente terminée : tout est en ordre",
      u"Slimme scan voltooid: alles in orde", u"Análise inteligente concluída: tudo em ordem"}},
    {"findings_1", [](auto& l) { return l.activity_smartScanFindings(1); },
     {u"Smart Scan completed: 1 thing needs your attention", u"Smart-Scan abgeschlossen: 1 Punkt benötigt Ihre Aufmerksamkeit",
      u"Análisis inteligente completado: 1 elemento requiere tu atención",
      u"Analyse intelligente terminée : 1 élément requiert votre attention",
      u"Slimme scan voltooid: 1 punt vereist je aandacht", u"Análise inteligente concluída: 1 item requer a sua atenção"}},
    {"findings_million", [](auto& l) { return l.activity_smartScanFindings(1000000); },
     {u"Smart Scan completed: 1000000 things need your attention",
      u"Smart-Scan abgeschlossen: 1000000 Punkte benötigen Ihre Aufmerksamkeit",
      u"Análisis inteligente completado: 1000000 elementos requieren tu atención",
      u"Analyse intelligente terminée : 1000000 éléments requièrent votre attention",
      u"Slimme scan voltooid: 1000000 punten vereisen je aandacht",
      u"Análise inteligente concluída: 1000000 itens requerem a sua atenção"}},
    {"checks_0", [](auto& l) { return l.dash_allChecksPassed(0); },
     {u"no check ran", u"keine Prüfung ausgeführt", u"no se ejecutó ninguna comprobación", u"aucun contrôle effectué",
      u"geen controle uitgevoerd", u"nenhuma verificação executada"}},
    {"checks_2", [](auto& l) { return l.dash_allChecksPassed(2); },
     {u"all 2 checks passed", u"alle 2 Prüfungen bestanden", u"las 2 comprobaciones superadas", u"les 2 contrôles réussis",
      u"alle 2 controles geslaagd", u"todas as 2 verificações aprovadas"}},
    {"completed_0", [](auto& l) { return l.activity_smartScanCompleted(0); },
     {u"Smart Scan completed: all clear", u"Smart-Scan abgeschlossen: alles in Ordnung",
      u"Análisis inteligente completado: todo en orden", u"Analyse intelligente terminée : tout est en ordre",
      u"Slimme scan voltooid: alles in orde", u"Análise inteligente concluída: tudo em ordem"}},

    // Plurals inside a sentence, and languages that move the words around them.
    {"stopped_0", [](auto& l) { return l.dashboard_smartScanStopped(0); },
     {u"Smart Scan stopped: 0 phases of 4 checked", u"Smart-Scan gestoppt: 0 von 4 Phasen geprüft",
      u"Smart Scan detenido: 0 fases de 4 revisadas", u"Smart Scan arrêté : 0 phase sur 4 vérifiée",
      u"Smart Scan gestopt: 0 van 4 fasen gecontroleerd", u"Smart Scan parado: 0 fase de 4 verificada"}},
    {"stopped_1", [](auto& l) { return l.dashboard_smartScanStopped(1); },
     {u"Smart Scan stopped: 1 phase of 4 checked", u"Smart-Scan gestoppt: 1 von 4 Phasen geprüft",
      u"Smart Scan detenido: 1 fase de 4 revisada", u"Smart Scan arrêté : 1 phase sur 4 vérifiée",
      u"Smart Scan gestopt: 1 van 4 fasen gecontroleerd", u"Smart Scan parado: 1 fase de 4 verificada"}},
    {"toast_issues_2", [](auto& l) { return l.smartScan_toastIssues(2); },
     {u"Smart Scan complete: 2 security issues found", u"Smart-Scan abgeschlossen: 2 Sicherheitsprobleme gefunden",
      u"Análisis inteligente completado: 2 problemas de seguridad encontrados",
      u"Analyse intelligente terminée : 2 problèmes de sécurité trouvés",
      u"Slimme scan voltooid: 2 beveiligingsproblemen gevonden",
      u"Análise inteligente concluída: 2 problemas de segurança encontrados"}},
    {"toast_junk_and_issues_1", [](auto& l) { return l.smartScan_toastJunkAndIssues(QStringLiteral("1.2 GB"), 1); },
     {u"Smart Scan complete: 1.2 GB and 1 security issue found",
      u"Smart-Scan abgeschlossen: 1.2 GB und 1 Sicherheitsproblem gefunden",
      u"Análisis inteligente completado: 1.2 GB y 1 problema de seguridad",
      u"Analyse intelligente terminée : 1.2 GB et 1 problème de sécurité trouvés",
      u"Slimme scan voltooid: 1.2 GB en 1 beveiligingsprobleem gevonden",
      u"Análise inteligente concluída: 1.2 GB e 1 problema de segurança"}},
    {"apps_quit_1", [](auto& l) { return l.activity_backgroundAppsQuit(1, QStringLiteral("300 MB")); },
     {u"Quit 1 background app (freed 300 MB)", u"1 Hintergrund-App beendet (300 MB freigegeben)",
      u"Se cerró 1 aplicación en segundo plano (300 MB liberados)",
      u"1 application en arrière-plan quittée (300 MB libérés)", u"1 achtergrondapp afgesloten (300 MB vrijgemaakt)",
      u"1 aplicação em segundo plano encerrada (300 MB libertados)"}},
    {"apps_quit_3", [](auto& l) { return l.activity_backgroundAppsQuit(3, QStringLiteral("1.1 GB")); },
     {u"Quit 3 background apps (freed 1.1 GB)", u"3 Hintergrund-Apps beendet (1.1 GB freigegeben)",
      u"Se cerraron 3 aplicaciones en segundo plano (1.1 GB liberados)",
      u"3 applications en arrière-plan quittées (1.1 GB libérés)", u"3 achtergrondapps afgesloten (1.1 GB vrijgemaakt)",
      u"3 aplicações em segundo plano encerradas (1.1 GB libertados)"}},
    {"years_0", [](auto& l) { return l.time_yearsAgo(0); },
     {u"0y ago", u"vor 0 J.", u"hace 0 años", u"il y a 0 an", u"0 jr geleden", u"há 0 ano"}},
    {"years_1", [](auto& l) { return l.time_yearsAgo(1); },
     {u"1y ago", u"vor 1 J.", u"hace 1 año", u"il y a 1 an", u"1 jr geleden", u"há 1 ano"}},
    {"years_2", [](auto& l) { return l.time_yearsAgo(2); },
     {u"2y ago", u"vor 2 J.", u"hace 2 años", u"il y a 2 ans", u"2 jr geleden", u"há 2 anos"}},
    {"months_1", [](auto& l) { return l.time_monthsAgo(1); },
     {u"1mo ago", u"vor 1 Mon.", u"hace 1 mes", u"il y a 1 mois", u"1 mnd geleden", u"há 1 mês"}},
    {"months_million", [](auto& l) { return l.time_monthsAgo(1000000); },
     {u"1000000mo ago", u"vor 1000000 Mon.", u"hace 1000000 meses", u"il y a 1000000 mois", u"1000000 mnd geleden",
      u"há 1000000 meses"}},
    {"hours_ago_5", [](auto& l) { return l.activity_hoursAgo(5); },
     {u"5 hours ago", u"vor 5 Stunden", u"hace 5 horas", u"il y a 5 heures", u"5 uur geleden", u"há 5 horas"}},
    {"hours_ago_1", [](auto& l) { return l.activity_hoursAgo(1); },
     {u"1 hour ago", u"vor 1 Stunde", u"hace 1 hora", u"il y a 1 heure", u"1 uur geleden", u"há 1 hora"}},
    {"poll_waiting_0", [](auto& l) { return l.dash_pollWaiting(0); },
     {u"6 systems · none waiting on you", u"6 Systeme · keines wartet auf Sie", u"6 sistemas · ninguno te espera",
      u"6 systèmes · aucun ne vous attend", u"6 systemen · geen wacht op je", u"6 sistemas · nenhum aguarda por si"}},
    {"installed_apps_1", [](auto& l) { return l.apps_installedApps(1); },
     {u"1 application", u"1 Programm", u"1 aplicación", u"1 application", u"1 app", u"1 aplicação"}},
    {"verdict_2", [](auto& l) { return l.triage_verdict(2); },
     {u"2 things need your attention", u"2 Punkte benötigen Ihre Aufmerksamkeit", u"2 elementos requieren tu atención",
      u"2 éléments requièrent votre attention", u"2 punten vereisen je aandacht", u"2 itens requerem a sua atenção"}},
    {"import_done_0", [](auto& l) { return l.settings_importDone(0); },
     {u"Imported 0 settings", u"0 Einstellungen importiert", u"Se importaron 0 ajustes", u"0 paramètre importé",
      u"0 instellingen geïmporteerd", u"0 definições importadas"}},
    {"step_of", [](auto& l) { return l.onboarding_stepOf(2, 5); },
     {u"2 of 5", u"2 von 5", u"2 de 5", u"2 sur 5", u"2 van 5", u"2 de 5"}},

    // Text arguments go in unchanged, an empty one leaves the pieces alone.
    {"export_failed_empty", [](auto& l) { return l.settings_exportFailed(QString()); },
     {u"Export failed: ", u"Export fehlgeschlagen: ", u"Error al exportar: ", u"Échec de l'export : ",
      u"Exporteren mislukt: ", u"Falha ao exportar: "}},
    {"file_filter", [](auto& l) { return l.settings_fileFilterType(QStringLiteral("JSON")); },
     {u"JSON files", u"JSON-Dateien", u"Archivos JSON", u"Fichiers JSON", u"JSON-bestanden", u"Ficheiros JSON"}},
    {"maintenance_completed", [](auto& l) { return l.activity_maintenanceCompleted(QStringLiteral("Flush DNS")); },
     {u"Flush DNS completed", u"Flush DNS: abgeschlossen", u"Flush DNS: completado", u"Flush DNS : terminé",
      u"Flush DNS: voltooid", u"Flush DNS: concluído"}},
    {"nominal_wraps_catalogue_text", [](auto& l) { return l.dash_nominal(l.dash_allChecksPassed(0)); },
     {u"nominal · no check ran", u"in Ordnung · keine Prüfung ausgeführt", u"normal · no se ejecutó ninguna comprobación",
      u"nominal · aucun contrôle effectué", u"in orde · geen controle uitgevoerd", u"normal · nenhuma verificação executada"}},
    {"running_clock_empty", [](auto& l) { return l.nav_runningClock(QString()); },
     {u"T+ ", u"T+ ", u"T+ ", u"T+ ", u"T+ ", u"T+ "}},
    {"apostrophes_are_plain", [](auto& l) { return l.onboarding_readyTitle(); },
     {u"You're All Set", u"Alles bereit", u"Todo listo", u"Tout est prêt", u"U bent klaar", u"Está tudo pronto"}},
    {"update_percent", [](auto& l) { return l.updatePercentComplete(42); },
     {u"42% complete", u"42 % abgeschlossen", u"42 % completado", u"42 % terminé", u"42% voltooid", u"42% concluído"}},

    // Selects on the platform this build runs on.
    {"delete_to_bin_linux", [](auto& l) { return l.settings_deleteToBin(kLinux); },
     {u"Delete to Trash first", u"Zuerst in den Papierkorb verschieben", u"Enviar primero a la Papelera",
      u"Placer d'abord dans la Corbeille", u"Eerst naar de prullenbak verplaatsen", u"Enviar primeiro para o Lixo"}},
    {"delete_to_bin_windows", [](auto& l) { return l.settings_deleteToBin(QStringLiteral("windows")); },
     {u"Delete to Recycle Bin first", u"Zuerst in den Papierkorb verschieben", u"Enviar primero a la Papelera de reciclaje",
      u"Placer d'abord dans la Corbeille", u"Eerst naar de prullenbak verplaatsen", u"Enviar primeiro para a Reciclagem"}},
    {"delete_to_bin_macos", [](auto& l) { return l.settings_deleteToBin(QStringLiteral("macos")); },
     {u"Delete to Trash first", u"Zuerst in den Papierkorb verschieben", u"Enviar primero a la Papelera",
      u"Placer d'abord dans la Corbeille", u"Eerst naar de prullenmand verplaatsen", u"Enviar primeiro para o Lixo"}},
    {"login_blocked_linux", [](auto& l) { return l.settings_launchAtLoginBlocked(kLinux); },
     {u"Turned off by the system.", u"Vom System deaktiviert.", u"Desactivado por el sistema.", u"Désactivé par le système.",
      u"Uitgeschakeld door het systeem.", u"Desativado pelo sistema."}},
    {"login_blocked_qualified_windows", [](auto& l) { return l.settings_launchAtLoginBlocked(QStringLiteral("TargetPlatform.windows")); },
     {u"Turned off in Task Manager or in Settings > Apps > Startup: turn it back on there.",
      u"Im Task-Manager oder unter Einstellungen > Apps > Autostart deaktiviert: Schalten Sie es dort wieder ein.",
      u"Desactivado en el Administrador de tareas o en Configuración > Aplicaciones > Inicio: vuelve a activarlo allí.",
      u"Désactivé dans le Gestionnaire des tâches ou dans Paramètres > Applications > Démarrage : réactivez-le à cet endroit.",
      u"Uitgeschakeld in Taakbeheer of in Instellingen > Apps > Opstarten: schakel het daar weer in.",
      u"Desativado no Gestor de Tarefas ou em Definições > Aplicações > Arranque: volte a ativá-lo aí."}},
    {"onboarding_bin_linux", [](auto& l) { return l.onboarding_prefDeleteToBinDesc(kLinux); },
     {u"Move cleaned files to the Trash instead of permanent deletion.",
      u"Bereinigte Dateien in den Papierkorb verschieben, statt sie endgültig zu löschen.",
      u"Mueve los archivos limpiados a la Papelera en lugar de borrarlos definitivamente.",
      u"Déplacer les fichiers nettoyés dans la Corbeille au lieu de les supprimer définitivement.",
      u"Opgeruimde bestanden naar de prullenbak verplaatsen in plaats van ze definitief te verwijderen.",
      u"Mover os ficheiros limpos para o Lixo em vez de os eliminar definitivamente."}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Catalogue, TellingRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The uptime formatter receives the method itself and calls it with days and clock.
TEST(Catalogue, UptimeDaysIsATwoArgumentFunctionValue) {
  const SixTexts expected{u"3d 04:07",  u"3 T 04:07", u"3 d 04:07",
                          u"3 j 04:07", u"3d 04:07",  u"3 d 04:07"};
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const auto l10n = catalogue(kLanguages[i]);
    const std::function<QString(int, const QString&)> uptimeDays =
        std::bind_front(&AppLocalizations::titleBar_uptimeDays, l10n.get());
    EXPECT_EQ(uptimeDays(3, QStringLiteral("04:07")), QString::fromUtf16(expected[i]))
        << kLanguages[i];
  }
}

TEST(Catalogue, KeysThatShareTextsAgreeInEveryLanguage) {
  for (const char* language : kLanguages) {
    const auto l = catalogue(language);
    EXPECT_EQ(l->nav_security(), l->dash_phaseSecurity()) << language;
    EXPECT_EQ(l->settings_security(), l->dash_phaseSecurity()) << language;
    EXPECT_EQ(l->settings_network(), l->nav_network()) << language;
    EXPECT_EQ(l->dash_network(), l->nav_network()) << language;
    EXPECT_EQ(l->onboarding_system(), l->dash_phaseSystem()) << language;
    EXPECT_EQ(l->settings_system(), l->dash_phaseSystem()) << language;
    EXPECT_EQ(l->settings_themeDark(), l->onboarding_themeDark()) << language;
    EXPECT_EQ(l->settings_themeLight(), l->onboarding_themeLight()) << language;
    EXPECT_EQ(l->settings_notifications(), l->onboarding_prefNotifications()) << language;
    EXPECT_EQ(l->settings_missionRecord(), l->dash_missionRecord()) << language;
    EXPECT_EQ(l->aboutDiscoverFamilyPromoTitle(), l->aboutDiscoverFamilyTitle()) << language;
    EXPECT_EQ(l->settings_aboutVersion(QStringLiteral("2.1.0")),
              l->updateVersionLabel(QStringLiteral("2.1.0")))
        << language;
    EXPECT_EQ(l->dash_ringCpu(), QStringLiteral("CPU %")) << language;
    EXPECT_EQ(l->aboutDiscoverFamilyIdeCardTitle(), QStringLiteral("Zelmor Pellam for IDE"))
        << language;
    EXPECT_EQ(l->updateInstallerAppImage(), QStringLiteral("AppImage")) << language;
  }
}

TEST(Catalogue, ScanPhaseCaptionsUseFullStopsWhileStoppingUsesTheEllipsis) {
  for (const char* language : kLanguages) {
    const auto l = catalogue(language);
    for (const QString& caption :
         {l->dashboard_scanPhaseSystem(), l->dashboard_scanPhaseJunk(),
          l->dashboard_scanPhaseSecurity(), l->dashboard_scanPhaseDisk()}) {
      EXPECT_TRUE(caption.endsWith(u"...")) << language << ": " << caption.toStdString();
    }
    EXPECT_TRUE(l->dash_stopping().endsWith(u"…")) << language;
  }
}

}  // namespace
}  // namespace zt::app
