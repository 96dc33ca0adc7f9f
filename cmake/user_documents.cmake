# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT

# tavorlin_user_documents(TEMPLATE README_VAR LICENCE_VAR): the read-me made from TEMPLATE
# (its leading "# " comment lines dropped, @VARIABLES@ filled in) and the licence, both
# written into the current binary folder as README.txt and LICENSE.txt for people who
# download a zip: UTF-8 with a byte order mark and CR LF line ends, which every editor,
# older Notepads included, shows as written. Their paths go into README_VAR and LICENCE_VAR.
function(tavorlin_user_documents template readme_var licence_var)
  set(readme ${CMAKE_CURRENT_BINARY_DIR}/README.txt)
  set(licence ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template} ${PROJECT_SOURCE_DIR}/LICENSE)
  file(READ ${template} text)
  string(REGEX REPLACE "^(# [^\n]*\n)+" "" text "${text}")
  string(CONFIGURE "${text}" text @ONLY)
  string(ASCII 239 187 191 byte_order_mark)
  file(CONFIGURE OUTPUT ${readme} CONTENT "${byte_order_mark}${text}" @ONLY NEWLINE_STYLE CRLF)
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE text)
  file(CONFIGURE OUTPUT ${licence} CONTENT "${text}" @ONLY NEWLINE_STYLE CRLF)
  set(${readme_var} ${readme} PARENT_SCOPE)
  set(${licence_var} ${licence} PARENT_SCOPE)
endfunction()
