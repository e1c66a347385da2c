# The window's languages and lupdate's options, as the build has them: a
# language is a translations/quornel_LANG.ts file present; the options are
# translations/lupdate-options without its comments. Run from the
# repository's root.

# Prints the languages' codes, one a line (ru, pt_BR, ...).
quornel_languages() {
  local ts
  for ts in translations/quornel_*.ts; do
    [ -f "$ts" ] || continue
    ts=${ts#translations/quornel_}
    echo "${ts%.ts}"
  done
}

# Fills the array lupdate_options.
quornel_lupdate_options() {
  mapfile -t lupdate_options < <(grep -v '^#' translations/lupdate-options | grep -v '^$')
}
