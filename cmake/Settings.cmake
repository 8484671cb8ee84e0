# The settings of the build. Give your own with -DNAME=value when configuring.
cmake_policy(VERSION 3.25)

# Declares a setting, and stops unless its value matches `pattern`, which `shape` puts in words.
function(setting name default pattern shape description)
    set(${name} "${default}" CACHE STRING "${description}")
    if(NOT "${${name}}" MATCHES "^${pattern}$")
        message(FATAL_ERROR "${name} must be ${shape}, but is \"${${name}}\".")
    endif()
endfunction()

function(advertising_setting name default description)
    setting(${name} "${default}" "[A-Za-z0-9~/._-]*" "made of letters, digits and ~/._-" "${description}")
endfunction()

function(app_setting name default description)
    set(word "[A-Za-z][A-Za-z0-9_]*")
    setting(${name} "${default}" "${word}(\\.${word})+" "an app identifier such as com.example.app"
            "Store identifier of ${description}")
    if("${${name}}" IN_LIST app_ids)
        message(FATAL_ERROR "${name} must differ from the other app identifiers, but is \"${${name}}\" too.")
    endif()
    set(app_ids ${app_ids} "${${name}}" PARENT_SCOPE)
endfunction()

advertising_setting(GROOVES_ADMOB_APPLICATION_ID "example-application-id" "AdMob application ID")
advertising_setting(GROOVES_BANNER_AD_UNIT_ID "example-banner-unit" "Ad-unit ID of the banner")
advertising_setting(GROOVES_INTERSTITIAL_AD_UNIT_ID "example-interstitial-unit" "Ad-unit ID of the interstitial")

set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
set(host "(${label}\\.)*[A-Za-z]([A-Za-z0-9-]*[A-Za-z0-9])?")
setting(GROOVES_WEB_HOST "www.example.com" "${host}"
        "a host name such as www.example.com, with no scheme, port or path" "Host of the free-courses page")
setting(GROOVES_STORE_BASE_ADDRESS "https://store.example.com" "https://${host}"
        "https:// and a host name, with no port, path or closing slash" "Scheme and host of the store")

app_setting(GROOVES_THIS_APP_ID "com.example.grooves" "this app")
app_setting(GROOVES_PRO_APP_ID "com.example.grooves.pro" "the pro app")
app_setting(GROOVES_FIRST_GROUP_APP_ID_1 "com.example.guitar.chords" "guitar app 1")
app_setting(GROOVES_FIRST_GROUP_APP_ID_2 "com.example.guitar.scales" "guitar app 2")
app_setting(GROOVES_FIRST_GROUP_APP_ID_3 "com.example.guitar.solos" "guitar app 3")
app_setting(GROOVES_SECOND_GROUP_APP_ID_1 "com.example.lessons.bass" "lessons app 1")
app_setting(GROOVES_SECOND_GROUP_APP_ID_2 "com.example.lessons.drums" "lessons app 2")
app_setting(GROOVES_SECOND_GROUP_APP_ID_3 "com.example.lessons.piano" "lessons app 3")

setting(GROOVES_SOUND_BANK "/usr/share/sounds/sf2/FluidR3_GM.sf2" "/[^\"\\\n]*"
        "an absolute path without quotes or backslashes" "General MIDI SoundFont that the lessons are played with")
