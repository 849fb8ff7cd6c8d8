/*
 * Starts the options in the system's language: 1 for Spanish, 0 for any other or without an
 * application.
 */
#include "framework/ga_placeholders.h"

#include "platform/engine/application.h"

namespace qvt {

ph_controllers G_ph;

ph_optionsData::ph_optionsData() {
  auto* app = eng::Application::getInstance();
  language = app && app->getCurrentLanguage() == eng::LanguageType::SPANISH ? 1 : 0;
}

}  // namespace qvt
