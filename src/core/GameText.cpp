/*
 * Two thin forwards to the LangueModel singleton, with separate translation calls for code text
 * and template text.
 */
#include "core/GameText.h"

#include "core/LangueModel.h"

std::string GameText::_(const std::string& text) { return LangueModel::inst().TransCodeText(text); }

std::string GameText::TT(const std::string& text) { return LangueModel::inst().TransTemplateText(text); }
