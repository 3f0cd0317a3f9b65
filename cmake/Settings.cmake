# The settings of a build. The game reads them through src/Core/BuildSettings.h.
set(QAVO_SAVE_PASSPHRASE "KQZB-r7-雪棠墨渊-DOME-tarmolivesk"
    CACHE STRING "Save files are read only by builds with the passphrase under which they were written")
set(QAVO_TRANSFER_SIGNING_TEXT "QAVO-渡-k4wn-松涛鹤影-Xe92-velmoradun"
    CACHE STRING "Transfer codes pass only between builds with the same signing text")
set(QAVO_REDEEM_TABLE ${CMAKE_SOURCE_DIR}/config/RedeemCodes.xml CACHE FILEPATH "The gift codes to compile in")
option(QAVO_SIGN_IN "Ask the player to sign in with TapTap; needs a client id" OFF)
set(QAVO_SIGN_IN_CLIENT_ID "" CACHE STRING "The client id for the login service")
set(QAVO_SIGN_IN_REUSE_HOURS 24 CACHE STRING "How long a sign-in is reused without asking; 0 never reuses it")
set(QAVO_SIGN_IN_BUTTON_RESOURCE "tap登录按钮" CACHE STRING "The resource path of the login button's sprite")

# Writes text as the escapes of a C++ literal, so that no character of a setting can end the literal.
function(qavo_escape result text)
    string(HEX "${text}" digits)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escapes "${digits}")
    set(${result} "${escapes}" PARENT_SCOPE)
endfunction()

# Generates the source that defines the settings, and adds it to the target.
function(qavo_compile_settings_into target)
    if(NOT QAVO_SIGN_IN_REUSE_HOURS MATCHES "^(0|-?[1-9][0-9]*)$")
        message(FATAL_ERROR "QAVO_SIGN_IN_REUSE_HOURS must be a whole number")
    endif()
    set(signIn false)
    if(QAVO_SIGN_IN)
        set(signIn true)
    endif()

    file(READ "${QAVO_REDEEM_TABLE}" table)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${QAVO_REDEEM_TABLE}")
    qavo_escape(redeemTable "${table}")
    qavo_escape(savePassphrase "${QAVO_SAVE_PASSPHRASE}")
    qavo_escape(signingText "${QAVO_TRANSFER_SIGNING_TEXT}")
    qavo_escape(clientId "${QAVO_SIGN_IN_CLIENT_ID}")
    qavo_escape(buttonResource "${QAVO_SIGN_IN_BUTTON_RESOURCE}")

    configure_file(cmake/BuildSettings.cpp.in generated/BuildSettings.cpp @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/generated/BuildSettings.cpp)
endfunction()
