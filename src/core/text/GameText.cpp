/*
 * Forwards both lookups to the LangueModel singleton, so the result depends on the texts loaded
 * when the call is made.
 */
#include "core/text/GameText.h"

#include "core/text/LangueModel.h"

std::string GameText::_(const std::string& text) { return LangueModel::inst().TransCodeText(text); }

std::string GameText::TT(const std::string& text) { return LangueModel::inst().TransTemplateText(text); }
