# One place for the warnings and Qt safety defines every target gets.
add_library(quorvex_common_cfg INTERFACE)
target_compile_options(quorvex_common_cfg INTERFACE -Wall -Wextra -pedantic)
if(QUORVEX_WERROR)
    target_compile_options(quorvex_common_cfg INTERFACE -Werror)
endif()
target_compile_definitions(quorvex_common_cfg INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_USE_QSTRINGBUILDER
    QT_NO_KEYWORDS)
if(QUORVEX_SANITIZE)
    target_compile_options(quorvex_common_cfg INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    target_link_options(quorvex_common_cfg INTERFACE -fsanitize=address,undefined)
endif()

# The core: everything that is not a widget. Each folder adds its sources.
add_library(quorvex_core STATIC)
target_include_directories(quorvex_core PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(quorvex_core
    PUBLIC quorvex_common_cfg Qt6::Core
    PRIVATE CURL::libcurl OpenSSL::Crypto)
target_compile_definitions(quorvex_core PRIVATE
    QUORVEX_EDITION_PASSPHRASE="${QUORVEX_EDITION_PASSPHRASE}"
    QUORVEX_UPDATE_URL="${QUORVEX_UPDATE_URL}"
    QUORVEX_UPDATE_PUBLIC_KEY="${QUORVEX_UPDATE_PUBLIC_KEY}")
