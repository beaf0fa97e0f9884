<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta_DZ" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="en">
        <source>English</source>
        <translation>ⵜⴰⴳⵍⵉⵣⵉⵜ</translation>
    </message>
    <message id="fr">
        <source>French</source>
        <translation>ⵜⴰⴼⵔⴰⵏⵙⵉⵙⵜ</translation>
    </message>
    <message id="ar">
        <source>Arabic</source>
        <translation>ⵜⴰⵄⵔⴰⴱⵜ</translation>
    </message>
    <message id="ta">
        <source>Tamazight</source>
        <translation>ⵜⴰⵎⴰⵣⵉⵖⵜ</translation>
    </message>
    <message id="am">
        <source>Tamazight</source>
        <translation>ⵜⴰⵎⴰⵣⵉⵖⵜ</translation>
    </message>
    <message id="dz">
        <source>Algerian Dialect</source>
        <translation>ⵜⴰⵄⵔⴰⴱⵜ ⵜⴰⵣⵣⴰⵢⵔⵉⵜ</translation>
    </message>
    <message id="hello">
        <source>Hello</source>
        <translation>ⴰⵣⵓⵍ</translation>
    </message>
    <message id="Generic_nationality">
        <source>Nationality</source>
        <translation>ⵜⴰⵖⴻⵍⵏⵉⵜ</translation>
    </message>
    <message id="generic_field_required">
        <source>Field required</source>
        <translation>ⵓⵔⵜⵉ ⵢⴻⵜⵜⵡⴰⵙⵔⴰ</translation>
    </message>
    <message id="invalid_date_format">
        <source>invalid date format</source>
        <translation>ⴰⵎⴰⵙⴰⵍ ⵏ ⵓⵣⴻⵎⵣ ⴷ ⴰⵔⴰⵎⴻⵖⵜⵓ</translation>
    </message>
    <message id="date_out_of_range">
        <source>Date out of range</source>
        <translation>ⴰⵣⴻⵎⵣ ⵓⵔ ⵢⴻⵜⵜⵡⴰⵙⵉⵔⴻⴳ ⴰⵔⴰ</translation>
    </message>
    <message id="Password_length_error">
        <source>Password must be at least 8 characters long</source>
        <translation>ⴰⵡⴰⵍ ⵓⴼⴼⵉⵔ ⵉⵍⴰⵇ ⴰⴷ ⵢⴻⵙⵄⵓ ⵎⴰ ⴷⵔⵓⵙ 8 ⵏ ⵢⵉⵙⴻⴽⴽⵉⵍⴻⵏ</translation>
    </message>
    <message id="User_username">
        <source>Username</source>
        <translation>ⵉⵙⴻⵎ ⵏ ⵓⵙⴻⵇⴷⴰⵛ</translation>
    </message>
    <message id="Login_register_login">
        <source>Login</source>
        <translation>ⵉⵙⴻⵎ ⵏ ⵜⵓⵇⵇⵏⴰ</translation>
    </message>
    <message id="Login_register_password">
        <source>password</source>
        <translation>ⴰⵡⴰⵍ ⵓⴼⴼⵉⵔ</translation>
    </message>
    <message id="Login_register_forgotPassword">
        <source>Forgot password?</source>
        <translation>ⵜⴻⵜⵜⵓⴹ ⴰⵡⴰⵍ ⵓⴼⴼⵉⵔ?</translation>
    </message>
    <message id="Login_register_firstName">
        <source>First name</source>
        <translation>ⵉⵙⴻⵎ ⴰⵎⴻⵣⵡⴰⵔⵓ</translation>
    </message>
    <message id="Login_register_emailAddress">
        <source>Email address</source>
        <translation>ⵜⴰⵏⵙⴰ ⵉⵎⴰⵢⵍ</translation>
    </message>
    <message id="Invalid_login">
        <source>Invalid login</source>
        <translation>ⵜⵓⵇⵇⵏⴰ ⴷ ⵜⴰⵔⴰⵎⴻⵖⵜⵓⵜ</translation>
    </message>
    <message id="Dashboard_Welcome">
        <source>Welcome</source>
        <translation>ⴰⵏⵙⵓⴼ</translation>
    </message>
    <message id="Generic_Cancel">
        <source>Cancel</source>
        <translation>ⵙⴻⴼⵙⴻⵅ</translation>
    </message>
    <message id="Generic_ok">
        <source>OK</source>
        <translation>ⵉⵀ</translation>
    </message>
    <message id="Failure_Something_went_wrong">
        <source>Failure Something went wrong</source>
        <translation>ⵜⵓⵛⵛⴹⴰ: ⵢⴻⵍⵍⴰ ⴽⵔⴰ ⵓⵔ ⵏⴻⴷⴷⵉ ⴰⵔⴰ</translation>
    </message>
    <message id="Failure_AuthenticationFailed">
        <source>Authentication Failed</source>
        <translation>ⴰⵙⴻⵙⵜⴻⴱ ⵓⵔ ⵢⴻⴷⴷⵉ ⴰⵔⴰ</translation>
    </message>
    <message id="Failure_Invalid_AccessToken_RefreshToken">
        <source>Invalid_AccessToken RefreshToken</source>
        <translation>ⴰⵊⵓⵟⵓ ⵏ ⵓⵏⴻⴽⵛⵓⵎ ⵏⴻⵖ ⵏ ⵓⵙⵎⵉⵔⴻⵏ ⴷ ⴰⵔⴰⵎⴻⵖⵜⵓ</translation>
    </message>
    <message id="Login_register_enterLoginDetails">
        <source>Enter your login details</source>
        <translation>ⵙⴻⴽⵛⴻⵎ ⵉⵙⴻⴼⴽⴰ ⵏ ⵜⵓⵇⵇⵏⴰ-ⴽ</translation>
    </message>
    <message id="Menu_Main_Home">
        <source>Home</source>
        <translation>ⴰⴳⴻⵊⴷⴰⵏ</translation>
    </message>
    <message id="Users_list">
        <source>Users list</source>
        <translation>ⵜⴰⴱⴷⴰⵔⵜ ⵏ ⵢⵉⵙⴻⵇⴷⴰⵛⴻⵏ</translation>
    </message>
    <message id="Admins_list">
        <source>Administrators list</source>
        <translation>ⵜⴰⴱⴷⴰⵔⵜ ⵏ ⵢⵉⵏⴻⴷⴱⴰⵍⴻⵏ</translation>
    </message>
    <message id="Login_rememberMe">
        <source>Remember me</source>
        <translation>ⵛⴼⵓ ⴼⴻⵍⵍ-ⵉ</translation>
    </message>
    <message id="EMPTY_EMAIL">
        <source>Empty email</source>
        <translation>ⵉⵎⴰⵢⵍ ⴷ ⵉⵍⴻⵎ</translation>
    </message>
    <message id="All_Users">
        <source>All users</source>
        <translation>ⴰⴽⴽ ⵉⵙⴻⵇⴷⴰⵛⴻⵏ</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>ⵏⴰⴷⵉ</translation>
    </message>
    <message id="Add">
        <source>Add</source>
        <translation>ⵔⵏⵓ</translation>
    </message>
    <message id="Users_Name">
        <source>User name</source>
        <translation>ⵉⵙⴻⵎ ⵏ ⵓⵙⴻⵇⴷⴰⵛ</translation>
    </message>
    <message id="Company">
        <source>Company</source>
        <translation>ⵜⴰⴽⴻⴱⴱⴰⵏⵉⵜ</translation>
    </message>
    <message id="Email">
        <source>Email</source>
        <translation>ⵉⵎⴰⵢⵍ</translation>
    </message>
    <message id="Offer_Ends">
        <source>Offer ends</source>
        <translation>ⵜⴰⴳⴳⴰⵔⴰ ⵏ ⵓⵙⵓⵎⴻⵔ</translation>
    </message>
    <message id="My_missions">
        <source>My taskloras</source>
        <translation>ⵜⵉⵡⵓⵔⵉⵡⵉⵏ-ⵉⵡ</translation>
    </message>
    <message id="Menu_Map">
        <source>Map</source>
        <translation>ⵜⴰⴽⴰⵔⴹⴰ</translation>
    </message>
    <message id="Add_mission">
        <source>Add tasklora</source>
        <translation>ⵔⵏⵓ ⵜⴰⵡⵓⵔⵉ</translation>
    </message>
    <message id="Messages">
        <source>Messages</source>
        <translation>ⵉⵣⵏⴰⵏ</translation>
    </message>
    <message id="Menu_Profile">
        <source>Profile</source>
        <translation>ⴰⵎⴰⵖⵏⵓ</translation>
    </message>
    <message id="Menu_Settings">
        <source>Settings</source>
        <translation>ⵉⵖⴻⵡⵡⴰⵔⴻⵏ</translation>
    </message>
    <message id="Menu_Logout">
        <source>Logout</source>
        <translation>ⵜⵓⴼⴼⵖⴰ</translation>
    </message>
    <message id="Generic_Logs">
        <source>Logs</source>
        <translation>ⵉⵖⵎⵉⵙⴻⵏ</translation>
    </message>
    <message id="Generic_time">
        <source>Time</source>
        <translation>ⴰⴽⵓⴷ</translation>
    </message>
    <message id="Generic_Entity">
        <source>Entity</source>
        <translation>ⵜⴰⵖⴰⵡⵙⴰ</translation>
    </message>
    <message id="Generic_EntityId">
        <source>Entity ID</source>
        <translation>ⴰⵙⵓⵍⴰⵢ ⵏ ⵜⴻⵖⴰⵡⵙⴰ</translation>
    </message>
    <message id="Generic_Action_Type">
        <source>Action type</source>
        <translation>ⴰⵏⴰⵡ ⵏ ⵜⵉⴳⴰⵡⵜ</translation>
    </message>
    <message id="Admin_Admins_Name">
        <source>Administrator name</source>
        <translation>ⵉⵙⴻⵎ ⵏ ⵓⵏⴻⴷⴱⴰⵍ</translation>
    </message>
    <message id="Generic_Last_Login">
        <source>Last login</source>
        <translation>ⵜⵓⵇⵇⵏⴰ ⵜⴰⵏⴻⴳⴳⴰⵔⵓⵜ</translation>
    </message>
    <message id="Generic_Date_of_creation">
        <source>Date of creation</source>
        <translation>ⴰⵣⴻⵎⵣ ⵏ ⵓⵙⵏⵓⵍⴼⵓ</translation>
    </message>
    <message id="Generic_full_name">
        <source>Full name</source>
        <translation>ⵉⵙⴻⵎ ⵓⵎⵎⵉⴷ</translation>
    </message>
    <message id="account_verification">
        <source>Account verification</source>
        <translation>ⴰⵙⴻⵏⵇⴻⴷ ⵏ ⵓⵎⵉⴹⴰⵏ</translation>
    </message>
    <message id="participants">
        <source>Participants</source>
        <translation>ⵉⵎⵜⵜⴻⴽⴽⵉⵢⴻⵏ</translation>
    </message>
    <message id="all_chats">
        <source>All chats</source>
        <translation>ⴰⴽⴽ ⵉⴷⵉⵡⴻⵏⵏⵉⵢⴻⵏ</translation>
    </message>
    <message id="chat_id">
        <source>Chat ID</source>
        <translation>ⴰⵙⵓⵍⴰⵢ ⵏ ⵓⴷⵉⵡⴻⵏⵏⵉ</translation>
    </message>
    <message id="poster_name">
        <source>Poster name</source>
        <translation>ⵉⵙⴻⵎ ⵏ ⴱⴰⴱ ⵏ ⵜⴻⵡⵓⵔⵉ</translation>
    </message>
    <message id="mission_title">
        <source>Tasklora title</source>
        <translation>ⴰⵣⵡⴻⵍ ⵏ ⵜⴻⵡⵓⵔⵉ</translation>
    </message>
    <message id="posting_date">
        <source>Posting date</source>
        <translation>ⴰⵣⴻⵎⵣ ⵏ ⵓⵙⵓⴼⴼⴻⵖ</translation>
    </message>
    <message id="location">
        <source>Location</source>
        <translation>ⴰⴷⴻⴳ</translation>
    </message>
    <message id="Client_menu_need_help">
        <source>Need help</source>
        <translation>ⵃⵡⴰⴵⴻⵖ ⵜⴰⵍⵍⴰⵍⵜ</translation>
    </message>
    <message id="Client_menu_offer_help">
        <source>Offer help</source>
        <translation>ⴻⴼⴽ ⵜⴰⵍⵍⴰⵍⵜ</translation>
    </message>
    <message id="Client_menu_nearby_services">
        <source>Nearby services</source>
        <translation>ⵉⵎⴻⵥⵍⴰ ⵉⵇⴻⵔⴱⴻⵏ</translation>
    </message>
    <message id="Client_menu_messages">
        <source>Messages</source>
        <translation>ⵉⵣⵏⴰⵏ</translation>
    </message>
    <message id="Client_menu_settings">
        <source>Settings</source>
        <translation>ⵉⵖⴻⵡⵡⴰⵔⴻⵏ</translation>
    </message>
    <message id="Mission_Category">
        <source>Tasklora category</source>
        <translation>ⵜⴰⴳⴳⴰⵢⵜ ⵏ ⵜⴻⵡⵓⵔⵉ</translation>
    </message>
    <message id="Requestor_coins">
        <source>Requester coins</source>
        <translation>ⵉⴷⵔⵉⵎⴻⵏ ⵏ ⵓⵎⵙⵓⵜⴻⵔ</translation>
    </message>
    <message id="Proposal_coins">
        <source>Proposal coins</source>
        <translation>ⵉⴷⵔⵉⵎⴻⵏ ⵢⴻⵜⵜⵡⴰⵙⵓⵎⵔⴻⵏ</translation>
    </message>
    <message id="report_description">
        <source>Report description</source>
        <translation>ⴰⴳⵍⴰⵎ ⵏ ⵓⵏⴻⵇⵇⵉⵙ</translation>
    </message>
    <message id="sign_in_or_create_account">
        <source>Sign in or create an account</source>
        <translation>ⵇⵇⴻⵏ ⵏⴻⵖ ⵙⵏⵓⵍⴼⵓ-ⴷ ⴰⵎⵉⴹⴰⵏ</translation>
    </message>
    <message id="username_required">
        <source>Username is required</source>
        <translation>ⵉⵙⴻⵎ ⵏ ⵓⵙⴻⵇⴷⴰⵛ ⵢⴻⵜⵜⵡⴰⵙⵔⴰ</translation>
    </message>
    <message id="username_start_with_letter">
        <source>Username must start with a letter</source>
        <translation>ⵉⵙⴻⵎ ⵏ ⵓⵙⴻⵇⴷⴰⵛ ⵉⵍⴰⵇ ⴰⴷ ⵢⴻⴱⴷⵓ ⵙ ⵓⵙⴻⴽⴽⵉⵍ</translation>
    </message>
    <message id="username_allowed_characters">
        <source>Only letters, numbers, " and ." are allowed (max 16 chars)"</source>
        <translation>ⵜⵜⵓⵙⵉⵔⴳⴻⵏ ⴽⴰⵏ ⵢⵉⵙⴻⴽⴽⵉⵍⴻⵏ, ⵉⵎⴹⴰⵏⴻⵏ, «_» ⴷ «.» (16 ⵏ ⵢⵉⵙⴻⴽⴽⵉⵍⴻⵏ ⵎⴰ ⵢⵓⴳⴰⵔ)</translation>
    </message>
    <message id="username">
        <source>User Name</source>
        <translation>ⵉⵙⴻⵎ ⵏ ⵓⵙⴻⵇⴷⴰⵛ</translation>
    </message>
    <message id="password_required">
        <source>Password is required</source>
        <translation>ⴰⵡⴰⵍ ⵓⴼⴼⵉⵔ ⵢⴻⵜⵜⵡⴰⵙⵔⴰ</translation>
    </message>
    <message id="password_min_length">
        <source>Minimum 8 characters</source>
        <translation>8 ⵏ ⵢⵉⵙⴻⴽⴽⵉⵍⴻⵏ ⵎⴰ ⴷⵔⵓⵙ</translation>
    </message>
    <message id="password_uppercase_required">
        <source>Must contain at least one uppercase letter</source>
        <translation>ⵉⵍⴰⵇ ⴰⴷ ⵢⴻⵙⵄⵓ ⵎⴰ ⴷⵔⵓⵙ ⵢⵉⵡⴻⵏ ⵓⵙⴻⴽⴽⵉⵍ ⴰⵎⴻⵇⵇⵔⴰⵏ</translation>
    </message>
    <message id="password_lowercase_required">
        <source>Must contain at least one lowercase letter</source>
        <translation>ⵉⵍⴰⵇ ⴰⴷ ⵢⴻⵙⵄⵓ ⵎⴰ ⴷⵔⵓⵙ ⵢⵉⵡⴻⵏ ⵓⵙⴻⴽⴽⵉⵍ ⴰⵎⴻⵛⵟⵓⵃ</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>ⴰⵡⴰⵍ ⵓⴼⴼⵉⵔ</translation>
    </message>
    <message id="reset_password_question">
        <source>Reset password?</source>
        <translation>ⴰⵍⴻⵙ ⴰⵡⴻⵏⵏⴻⵣ ⵏ ⵡⴰⵡⴰⵍ ⵓⴼⴼⵉⵔ?</translation>
    </message>
    <message id="session_expired_sign_in_again">
        <source>Your session has expired. Please sign in again.</source>
        <translation>ⵜⵉⵖⵉⵎⵉⵜ-ⵉⴽ ⵜⴼⵓⴽⴽ. ⵜⵜⵅⵉⵍ-ⴽ ⴽⵛⴻⵎ ⵜⵉⴽⴽⴻⵍⵜ ⵏⵏⵉⴹⴻⵏ.</translation>
    </message>
    <message id="generic_I_Agree_To_Taskloras_Terms">
        <source>I agree to Tasklora's</source>
        <translation>ⵇⴻⴱⵍⴻⵖ</translation>
    </message>
    <message id="terms_and_conditions">
        <source>Terms and Conditions</source>
        <translation>ⵜⵉⵡⵜⵉⵍⵉⵏ ⵜⵉⴳⴻⵊⴷⴰⵏⵉⵏ</translation>
    </message>
    <message id="and">
        <source>and</source>
        <translation>ⴷ</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>ⵜⴰⵙⴻⵔⵜⵉⵜ ⵏ ⵜⴱⴰⴹⵏⵉⵜ</translation>
    </message>
    <message id="username_taken">
        <source>user name taken</source>
        <translation>ⵉⵙⴻⵎ ⵏ ⵓⵙⴻⵇⴷⴰⵛ ⵢⴻⵜⵜⵡⴰⵟⵟⴻⴼ ⵢⴰⴽⴰⵏ</translation>
    </message>
    <message id="authentication_error">
        <source>Authentication Error</source>
        <translation>ⵜⵓⵛⵛⴹⴰ ⵏ ⵓⵙⴻⵙⵜⴻⴱ</translation>
    </message>
    <message id="sign_in_or_sign_up">
        <source>Sing in/ Sign up</source>
        <translation>ⵜⵓⵇⵇⵏⴰ / ⴰⵊⴻⵔⵔⴻⴷ</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>ⵏⴻⵖ</translation>
    </message>
    <message id="connect_with_google">
        <source>Connect with Google</source>
        <translation>ⵇⵇⴻⵏ ⵙ Google</translation>
    </message>
    <message id="enter_new_password">
        <source>Enter your new password</source>
        <translation>ⵙⴻⴽⵛⴻⵎ ⴰⵡⴰⵍ-ⵉⴽ ⵓⴼⴼⵉⵔ ⴰⵎⴰⵢⵏⵓⵜ</translation>
    </message>
    <message id="new_password">
        <source>New password</source>
        <translation>ⴰⵡⴰⵍ ⵓⴼⴼⵉⵔ ⴰⵎⴰⵢⵏⵓⵜ</translation>
    </message>
    <message id="confirm_password_required">
        <source>Confirm password is required</source>
        <translation>ⴰⵙⴻⵏⵜⴻⵎ ⵏ ⵡⴰⵡⴰⵍ ⵓⴼⴼⵉⵔ ⵢⴻⵜⵜⵡⴰⵙⵔⴰ</translation>
    </message>
    <message id="passwords_do_not_match">
        <source>Passwords do not match</source>
        <translation>ⴰⵡⴰⵍⴻⵏ ⵓⴼⴼⵉⵔⴻⵏ ⵓⵔ ⵎⵚⴰⴷⴰⵏ ⴰⵔⴰ</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm password</source>
        <translation>ⵙⴻⵏⵜⴻⵎ ⴰⵡⴰⵍ ⵓⴼⴼⵉⵔ</translation>
    </message>
    <message id="save_password">
        <source>Save password</source>
        <translation>ⵙⴻⴽⵍⴻⵙ ⴰⵡⴰⵍ ⵓⴼⴼⵉⵔ</translation>
    </message>
    <message id="invalid_or_expired_link">
        <source>Invalid or expired link</source>
        <translation>ⴰⵙⴻⵖⵡⴻⵏ ⴷ ⴰⵔⴰⵎⴻⵖⵜⵓ ⵏⴻⵖ ⵢⴻⴽⴼⴰ</translation>
    </message>
    <message id="password_updated_successfully">
        <source>Your password has been updated successfully</source>
        <translation>ⴰⵡⴰⵍ-ⵉⴽ ⵓⴼⴼⵉⵔ ⵢⴻⵜⵜⵡⴰⵍⴻⵇⵇⴻⵎ ⴰⴽⴽⴻⵏ ⵉⵡⴰⵜⴰ</translation>
    </message>
    <message id="page_not_found">
        <source>Page Not Found</source>
        <translation>ⴰⵙⴻⴱⵜⴻⵔ ⵓⵍⴰⵛ-ⵉⵜ</translation>
    </message>
    <message id="page_does_not_exist">
        <source>The page you are looking for does not exist.</source>
        <translation>ⴰⵙⴻⴱⵜⴻⵔ ⵉ ⵜⴻⵜⵜⵏⴰⴷⵉⴹ ⵓⵍⴰⵛ-ⵉⵜ.</translation>
    </message>
    <message id="go_back_home">
        <source>Go Back Home</source>
        <translation>ⵓⵖⴰⵍ ⵖⴻⵔ ⵓⴳⴻⵊⴷⴰⵏ</translation>
    </message>
    <message id="enter_valid_email_reset_email">
        <source>Please enter a valid email address to receive a password reset link</source>
        <translation>ⵜⵜⵅⵉⵍ-ⴽ ⵙⴻⴽⵛⴻⵎ ⵜⴰⵏⵙⴰ ⵉⵎⴰⵢⵍ ⵜⴰⵎⴻⵖⵜⵓⵜ ⴰⴽⴽⴻⵏ ⴰⴷ ⴷ-ⵜⴻⵟⵟⴼⴻⴹ ⴰⵙⴻⵖⵡⴻⵏ ⵏ ⵓⵡⴻⵏⵏⴻⵣ ⵏ ⵡⴰⵡⴰⵍ ⵓⴼⴼⵉⵔ</translation>
    </message>
    <message id="send_email">
        <source>Send email</source>
        <translation>ⴰⵣⴻⵏ ⵉⵎⴰⵢⵍ</translation>
    </message>
    <message id="check_your_email">
        <source>Check your email</source>
        <translation>ⵙⴻⵏⵇⴻⴷ ⵉⵎⴰⵢⵍ-ⵉⴽ</translation>
    </message>
    <message id="email_valid_reset_link_sent">
        <source>Entered email is valid. A reset link has been sent</source>
        <translation>ⵉⵎⴰⵢⵍ ⵉ ⵜⴻⵙⴻⴽⵛⵎⴻⴹ ⴷ ⴰⵎⴻⵖⵜⵓ. ⴰⵙⴻⵖⵡⴻⵏ ⵏ ⵓⵡⴻⵏⵏⴻⵣ ⵢⴻⵜⵜⵡⴰⵣⴻⵏ</translation>
    </message>
    <message id="accept_tasklorist">
        <source>Accept tasklorist</source>
        <translation>ⵇⴱⴻⵍ ⴰⵅⴻⴷⴷⴰⵎ</translation>
    </message>
    <message id="accepting_tasklorist">
        <source>Accepting tasklorist</source>
        <translation>ⴰⵇⴱⴰⵍ ⵏ ⵓⵅⴻⴷⴷⴰⵎ</translation>
    </message>
    <message id="drop_mission">
        <source>Drop tasklora</source>
        <translation>ⴻⴵⴵ ⵜⴰⵡⵓⵔⵉ</translation>
    </message>
    <message id="drop_tasklorist">
        <source>Drop tasklorist</source>
        <translation>ⴽⴽⴻⵙ ⴰⵅⴻⴷⴷⴰⵎ</translation>
    </message>
    <message id="unknown_user">
        <source>Unknown user</source>
        <translation>ⴰⵙⴻⵇⴷⴰⵛ ⴰⵔⵓⵙⵙⵉⵏ</translation>
    </message>
    <message id="unknown_mission">
        <source>Unknown tasklora</source>
        <translation>ⵜⴰⵡⵓⵔⵉ ⵜⴰⵔⵓⵙⵙⵉⵏⵜ</translation>
    </message>
    <message id="conversations">
        <source>Conversations</source>
        <translation>ⵉⴷⵉⵡⴻⵏⵏⵉⵢⴻⵏ</translation>
    </message>
    <message id="requests">
        <source>Requests</source>
        <translation>ⵉⵙⵓⵜⵓⵔⴻⵏ</translation>
    </message>
    <message id="archived">
        <source>Archived</source>
        <translation>ⵢⴻⵜⵜⵡⴰⵃⴻⵔⵣⴻⵏ</translation>
    </message>
    <message id="no_messages_yet">
        <source>No messages yet</source>
        <translation>ⵓⵍⴰⵛ ⵉⵣⵏⴰⵏ ⴰⴽⴽⴰ ⵜⵓⵔⴰ</translation>
    </message>
    <message id="title_of_mission">
        <source>Title of the tasklora</source>
        <translation>ⴰⵣⵡⴻⵍ ⵏ ⵜⴻⵡⵓⵔⵉ</translation>
    </message>
    <message id="no_description">
        <source>No description</source>
        <translation>ⵓⵍⴰⵛ ⴰⴳⵍⴰⵎ</translation>
    </message>
    <message id="show_more_details">
        <source>Show more details</source>
        <translation>ⵙⴽⴻⵏ ⵓⴳⴰⵔ ⵏ ⵜⴻⵍⵇⴰⵢⵉⵏ</translation>
    </message>
    <message id="log_in_to_see_more_details">
        <source>Log in to see more details</source>
        <translation>ⵇⵇⴻⵏ ⴰⴽⴽⴻⵏ ⴰⴷ ⵜⵡⴰⵍⵉⴹ ⵓⴳⴰⵔ ⵏ ⵜⴻⵍⵇⴰⵢⵉⵏ</translation>
    </message>
    <message id="required_field">
        <source>Required field</source>
        <translation>ⵓⵔⵜⵉ ⵢⴻⵜⵜⵡⴰⵙⵔⴰ</translation>
    </message>
    <message id="select_location">
        <source>Select a location</source>
        <translation>ⴼⵔⴻⵏ ⴰⴷⴻⴳ</translation>
    </message>
    <message id="select_language">
        <source>Select a language</source>
        <translation>ⴼⵔⴻⵏ ⵜⵓⵜⵍⴰⵢⵜ</translation>
    </message>
    <message id="failed_add_mission">
        <source>Failed to add tasklora</source>
        <translation>ⵓⵔ ⵢⴻⴷⴷⵉ ⴰⵔⴰ ⵓⵔⵏⵓ ⵏ ⵜⴻⵡⵓⵔⵉ</translation>
    </message>
    <message id="mission_added_successfully">
        <source>Tasklora added successfully</source>
        <translation>ⵜⴰⵡⵓⵔⵉ ⵜⴻⵜⵜⵡⴰⵔⵏⴰ ⴰⴽⴽⴻⵏ ⵉⵡⴰⵜⴰ</translation>
    </message>
    <message id="your_mission_added_success">
        <source>Your tasklora has been added successfully</source>
        <translation>ⵜⴰⵡⵓⵔⵉ-ⴽ ⵜⴻⵜⵜⵡⴰⵔⵏⴰ ⴰⴽⴽⴻⵏ ⵉⵡⴰⵜⴰ</translation>
    </message>
    <message id="invalid_file">
        <source>Invalid File Selected</source>
        <translation>ⴰⴼⴰⵢⵍⵓ ⵢⴻⵜⵜⵡⴰⴼⴻⵔⵏⴻⵏ ⴷ ⴰⵔⴰⵎⴻⵖⵜⵓ</translation>
    </message>
    <message id="upload_images_only">
        <source>Please upload images only</source>
        <translation>ⵜⵜⵅⵉⵍ-ⴽ ⵙⴰⵍⵉ ⵜⵓⴳⵏⵉⵡⵉⵏ ⴽⴰⵏ</translation>
    </message>
    <message id="error_picking_files">
        <source>Error occurred while picking files</source>
        <translation>ⵜⴻⵍⵍⴰ-ⴷ ⵜⵓⵛⵛⴹⴰ ⴷⴻⴳ ⵓⴼⵔⴰⵏ ⵏ ⵢⵉⴼⵓⵢⵍⴰ</translation>
    </message>
    <message id="mission_service">
        <source>Tasklora service</source>
        <translation>ⴰⵎⴻⵥⵍⵓ ⵏ ⵜⴻⵡⵓⵔⵉ</translation>
    </message>
    <message id="generic_description">
        <source>Description</source>
        <translation>ⴰⴳⵍⴰⵎ</translation>
    </message>
    <message id="generic_location">
        <source>Location</source>
        <translation>ⴰⴷⴻⴳ</translation>
    </message>
    <message id="tap_to_select">
        <source>Tap to select</source>
        <translation>ⵙⵉⵜ ⴰⴽⴽⴻⵏ ⴰⴷ ⵜⴼⴻⵔⵏⴻⴹ</translation>
    </message>
    <message id="file_dialog_unavailable_title">
        <source>The file chooser cannot open</source>
        <translation>ⴰⵙⴻⴼⵔⴻⵏ ⵏ ⵉⴼⵓⵢⵍⴰ ⵓⵔ ⵢⴻⵣⵎⵉⵔ ⴰⵔⴰ ⴰⴷ ⵢⴻⵍⴷⵉ</translation>
    </message>
    <message id="file_dialog_unavailable_message">
        <source>This computer lacks a part the file chooser needs. Reinstall the application's dependencies, then try again.</source>
        <translation>ⵢⴻⵅⵚⴻⵚ ⵢⵉⵡⴻⵏ ⵓⵃⵔⵉⵛ ⵉ ⵓⵙⴻⴼⵔⴻⵏ ⵏ ⵉⴼⵓⵢⵍⴰ ⴷⴻⴳ ⵓⵙⴻⵍⴽⵉⵎ-ⴰ. ⵙⴱⴻⴷⴷ ⵜⵉⴽⴻⵍⵜ ⵏⵏⵉⴹⴻⵏ ⴰⵢⴻⵏ ⵢⴻⵙⵔⴰ ⵓⵙⵏⴰⵙ, ⵙⵢⵉⵏ ⵄⵔⴻⴹ ⵜⵉⴽⴻⵍⵜ ⵏⵏⵉⴹⴻⵏ.</translation>
    </message>
    <message id="generic_attachments">
        <source>Attachments</source>
        <translation>ⵉⵎⴻⴷⴷⴰⵢⴻⵏ</translation>
    </message>
    <message id="post_mission">
        <source>Post tasklora</source>
        <translation>ⵙⵓⴼⴼⴻⵖ ⵜⴰⵡⵓⵔⵉ</translation>
    </message>
    <message id="send_request">
        <source>Send request</source>
        <translation>ⴰⵣⴻⵏ ⴰⵙⵓⵜⴻⵔ</translation>
    </message>
    <message id="generic_coins">
        <source>Coins</source>
        <translation>ⵉⴷⵔⵉⵎⴻⵏ</translation>
    </message>
    <message id="generic_messge">
        <source>Message</source>
        <translation>ⵉⵣⴻⵏ</translation>
    </message>
    <message id="proposed_price">
        <source>Proposed price</source>
        <translation>ⴰⵣⴰⵍ ⵢⴻⵜⵜⵡⴰⵙⵓⵎⵔⴻⵏ</translation>
    </message>
    <message id="enter_your_price">
        <source>Enter your price</source>
        <translation>ⵙⴻⴽⵛⴻⵎ ⴰⵣⴰⵍ-ⵉⴽ</translation>
    </message>
    <message id="generic_price">
        <source>Price</source>
        <translation>ⴰⵣⴰⵍ</translation>
    </message>
    <message id="you_will_spend_coins_to_send_request">
        <source>You will spend coins to send this request</source>
        <translation>ⴰⴷ ⵜⴻⵙⵇⴻⴷⵛⴻⴹ ⵉⴷⵔⵉⵎⴻⵏ ⴰⴽⴽⴻⵏ ⴰⴷ ⵜⴰⵣⵏⴻⴹ ⴰⵙⵓⵜⴻⵔ-ⴰ</translation>
    </message>
    <message id="rate_your_experience">
        <source>Rate your experience</source>
        <translation>ⴽⵜⴰⵣⴻⵍ ⵜⴰⵔⵎⵉⵜ-ⵉⴽ</translation>
    </message>
    <message id="mission_experience_question">
        <source>How was your experience with this tasklora?</source>
        <translation>ⴰⵎⴻⴽ ⵜⴻⵍⵍⴰ ⵜⴰⵔⵎⵉⵜ-ⵉⴽ ⴷ ⵜⴻⵡⵓⵔⵉ-ⴰ?</translation>
    </message>
    <message id="feedback_help_text">
        <source>Your feedback helps other users choose with confidence</source>
        <translation>ⵜⴰⵎⴰⵡⵜ-ⵉⴽ ⴰⴷ ⵜⵄⵉⵡⴻⵏ ⵉⵙⴻⵇⴷⴰⵛⴻⵏ ⵏⵉⴹⴻⵏ ⴰⴷ ⴼⴻⵔⵏⴻⵏ ⵙ ⵍⴰⵎⴰⵏ</translation>
    </message>
    <message id="your_review">
        <source>Your review</source>
        <translation>ⵜⴰⵎⴰⵡⵜ-ⵉⴽ</translation>
    </message>
    <message id="generic_post">
        <source>Post</source>
        <translation>ⵙⵓⴼⴼⴻⵖ</translation>
    </message>
    <message id="rate_successfully">
        <source>Rated successfully</source>
        <translation>ⴰⴽⵜⴰⵣⴰⵍ ⵢⴻⵜⵜⵡⴰⵣⴻⵏ ⴰⴽⴽⴻⵏ ⵉⵡⴰⵜⴰ</translation>
    </message>
    <message id="mission_updated_successfully">
        <source>Tasklora updated successfully</source>
        <translation>ⵜⴰⵡⵓⵔⵉ ⵜⴻⵜⵜⵡⴰⵍⴻⵇⵇⴻⵎ ⴰⴽⴽⴻⵏ ⵉⵡⴰⵜⴰ</translation>
    </message>
    <message id="rate_user">
        <source>Rate user</source>
        <translation>ⴽⵜⴰⵣⴻⵍ ⴰⵙⴻⵇⴷⴰⵛ</translation>
    </message>
    <message id="failed_to_rate_user">
        <source>Failed to rate user</source>
        <translation>ⴰⴽⵜⴰⵣⴰⵍ ⵏ ⵓⵙⴻⵇⴷⴰⵛ ⵓⵔ ⵢⴻⴷⴷⵉ ⴰⵔⴰ</translation>
    </message>
    <message id="mission_requests">
        <source>Tasklora requests</source>
        <translation>ⵉⵙⵓⵜⵓⵔⴻⵏ ⵏ ⵜⴻⵡⵓⵔⵉ</translation>
    </message>
    <message id="mission_details">
        <source>Tasklora details</source>
        <translation>ⵜⵉⵍⵇⴰⵢⵉⵏ ⵏ ⵜⴻⵡⵓⵔⵉ</translation>
    </message>
    <message id="update_tasklora">
        <source>Update tasklora</source>
        <translation>ⵍⴻⵇⵇⴻⵎ ⵜⴰⵡⵓⵔⵉ</translation>
    </message>
    <message id="update_successfully">
        <source>Updated successfully</source>
        <translation>ⵢⴻⵜⵜⵡⴰⵍⴻⵇⵇⴻⵎ ⴰⴽⴽⴻⵏ ⵉⵡⴰⵜⴰ</translation>
    </message>
    <message id="failed_to_update_tasklora">
        <source>Failed to update the tasklora</source>
        <translation>ⴰⵍⴻⵇⵇⴻⵎ ⵏ ⵜⴻⵡⵓⵔⵉ ⵓⵔ ⵢⴻⴷⴷⵉ ⴰⵔⴰ</translation>
    </message>
    <message id="generic_title">
        <source>Title</source>
        <translation>ⴰⵣⵡⴻⵍ</translation>
    </message>
    <message id="generic_category">
        <source>Category</source>
        <translation>ⵜⴰⴳⴳⴰⵢⵜ</translation>
    </message>
    <message id="generic_status">
        <source>Status</source>
        <translation>ⴰⴷⴷⴰⴷ</translation>
    </message>
    <message id="no_request_link_sent">
        <source>No request has been sent yet</source>
        <translation>ⵓⵍⴰⵛ ⴰⵙⵓⵜⴻⵔ ⵉ ⵢⴻⵜⵜⵡⴰⵣⵏⴻⵏ ⴰⴽⴽⴰ ⵜⵓⵔⴰ</translation>
    </message>
    <message id="no_requests_yet">
        <source>No requests yet</source>
        <translation>ⵓⵍⴰⵛ ⵉⵙⵓⵜⵓⵔⴻⵏ ⴰⴽⴽⴰ ⵜⵓⵔⴰ</translation>
    </message>
    <message id="sent_on">
        <source>Sent on</source>
        <translation>ⵢⴻⵜⵜⵡⴰⵣⴻⵏ ⴷⴻⴳ</translation>
    </message>
    <message id="open_chat">
        <source>Open chat</source>
        <translation>ⵍⴷⵉ ⴰⴷⵉⵡⴻⵏⵏⵉ</translation>
    </message>
    <message id="report_abuse">
        <source>Report abuse</source>
        <translation>ⵎⵎⴻⵍ ⴰⵄⴻⴷⴷⵉ</translation>
    </message>
    <message id="generic_delete">
        <source>Delete</source>
        <translation>ⴽⴽⴻⵙ</translation>
    </message>
    <message id="generic_reject">
        <source>Reject</source>
        <translation>ⴰⴳⵉ</translation>
    </message>
    <message id="delete_request">
        <source>Delete request</source>
        <translation>ⴽⴽⴻⵙ ⴰⵙⵓⵜⴻⵔ</translation>
    </message>
    <message id="confirm_delete_request">
        <source>Are you sure you want to delete this request?</source>
        <translation>ⵜⴻⴱⵖⵉⴹ ⵙ ⵜⵉⴷⴻⵜ ⴰⴷ ⵜⴻⴽⴽⵙⴻⴹ ⴰⵙⵓⵜⴻⵔ-ⴰ?</translation>
    </message>
    <message id="no_keep_it">
        <source>No, keep it</source>
        <translation>ⴰⵍⴰ, ⴻⴵⴵ-ⵉⵜ</translation>
    </message>
    <message id="yes_delete">
        <source>Yes, delete</source>
        <translation>ⵉⵀ, ⴽⴽⴻⵙ</translation>
    </message>
    <message id="accept_tasklorer">
        <source>Accept tasklorer</source>
        <translation>ⵇⴱⴻⵍ ⴰⵎⵙⵓⵜⴻⵔ-ⴰ</translation>
    </message>
    <message id="accept_request">
        <source>Accept Request</source>
        <translation>ⵇⴱⴻⵍ ⴰⵙⵓⵜⴻⵔ</translation>
    </message>
    <message id="confirm_accept_request">
        <source>Are you sure you want to accept this request?</source>
        <translation>ⵜⴻⴱⵖⵉⴹ ⵙ ⵜⵉⴷⴻⵜ ⴰⴷ ⵜⴻⵇⴱⵍⴻⴹ ⴰⵙⵓⵜⴻⵔ-ⴰ?</translation>
    </message>
    <message id="yes_accept">
        <source>Yes, accept</source>
        <translation>ⵉⵀ, ⵇⴱⴻⵍ</translation>
    </message>
    <message id="delete_request_link">
        <source>Delete the request</source>
        <translation>ⴽⴽⴻⵙ ⴰⵙⵓⵜⴻⵔ</translation>
    </message>
    <message id="failed_to_delete_link">
        <source>Failed to delete the link</source>
        <translation>ⵜⵓⴽⴽⵙⴰ ⵏ ⵓⵙⴻⵖⵡⴻⵏ ⵓⵔ ⵜⴻⴷⴷⵉ ⴰⵔⴰ</translation>
    </message>
    <message id="accept_request_link">
        <source>Accept the request</source>
        <translation>ⵇⴱⴻⵍ ⴰⵙⵓⵜⴻⵔ</translation>
    </message>
    <message id="failed_to_accept_link">
        <source>Failed to accept the link</source>
        <translation>ⴰⵇⴱⴰⵍ ⵏ ⵓⵙⴻⵖⵡⴻⵏ ⵓⵔ ⵢⴻⴷⴷⵉ ⴰⵔⴰ</translation>
    </message>
    <message id="active_link_exists_with_user">
        <source>You already have an active request with this user</source>
        <translation>ⵜⴻⵙⵄⵉⴹ ⵢⴰⴽⴰⵏ ⴰⵙⵓⵜⴻⵔ ⵓⵔⵎⵉⴷ ⴷ ⵓⵙⴻⵇⴷⴰⵛ-ⴰ</translation>
    </message>
    <message id="not_enough_coins">
        <source>Not enough coins</source>
        <translation>ⵉⴷⵔⵉⵎⴻⵏ ⵓⵔ ⵇⴷⴻⵏ ⴰⵔⴰ</translation>
    </message>
    <message id="not_enough_coins_message">
        <source>You don't have enough coins to send this request. Buy more coins to continue</source>
        <translation>ⵓⵔ ⵜⴻⵙⵄⵉⴹ ⴰⵔⴰ ⵉⴷⵔⵉⵎⴻⵏ ⵉ ⵉⵇⴻⴷⴷⴻⵏ ⴰⴽⴽⴻⵏ ⴰⴷ ⵜⴰⵣⵏⴻⴹ ⴰⵙⵓⵜⴻⵔ-ⴰ. ⴰⵖ-ⴷ ⵓⴳⴰⵔ ⵏ ⵢⵉⴷⵔⵉⵎⴻⵏ ⴰⴽⴽⴻⵏ ⴰⴷ ⵜⴽⴻⵎⵎⵍⴻⴹ</translation>
    </message>
    <message id="generic_close">
        <source>Close</source>
        <translation>ⵎⴷⴻⵍ</translation>
    </message>
    <message id="buy_more_coins">
        <source>Buy more coins</source>
        <translation>ⴰⵖ-ⴷ ⵓⴳⴰⵔ ⵏ ⵢⵉⴷⵔⵉⵎⴻⵏ</translation>
    </message>
    <message id="remove_request">
        <source>Remove request</source>
        <translation>ⴽⴽⴻⵙ ⴰⵙⵓⵜⴻⵔ</translation>
    </message>
    <message id="request_rejected">
        <source>Request rejected</source>
        <translation>ⴰⵙⵓⵜⴻⵔ ⵢⴻⵜⵜⵡⴰⴳⵉ</translation>
    </message>
    <message id="request_failed">
        <source>Request Failed</source>
        <translation>ⴰⵙⵓⵜⴻⵔ ⵓⵔ ⵢⴻⴷⴷⵉ ⴰⵔⴰ</translation>
    </message>
    <message id="request_sent_successfully">
        <source>Request sent successfully</source>
        <translation>ⴰⵙⵓⵜⴻⵔ ⵢⴻⵜⵜⵡⴰⵣⴻⵏ ⴰⴽⴽⴻⵏ ⵉⵡⴰⵜⴰ</translation>
    </message>
    <message id="request_sent_wait_approval">
        <source>Your request has been sent. Please wait for the poster's approval</source>
        <translation>ⴰⵙⵓⵜⴻⵔ-ⵉⴽ ⵢⴻⵜⵜⵡⴰⵣⴻⵏ. ⵜⵜⵅⵉⵍ-ⴽ ⵕⴵⵓ ⴰⵇⴱⴰⵍ ⵏ ⴱⴰⴱ ⵏ ⵜⴻⵡⵓⵔⵉ</translation>
    </message>
    <message id="request_send_failed">
        <source>We couldn't send your request to the tasklora poster. Please try again later</source>
        <translation>ⵓⵔ ⵏⴻⵣⵎⵉⵔ ⴰⵔⴰ ⴰⴷ ⵏⴰⵣⴻⵏ ⴰⵙⵓⵜⴻⵔ-ⵉⴽ ⵉ ⴱⴰⴱ ⵏ ⵜⴻⵡⵓⵔⵉ. ⵜⵜⵅⵉⵍ-ⴽ ⵄⵔⴻⴹ ⵜⵉⴽⴽⴻⵍⵜ ⵏⵏⵉⴹⴻⵏ ⵜⵉⵛⴽⵉ</translation>
    </message>
    <message id="generic_details">
        <source>Details</source>
        <translation>ⵜⵉⵍⵇⴰⵢⵉⵏ</translation>
    </message>
    <message id="delete_tasklora">
        <source>Delete tasklora</source>
        <translation>ⴽⴽⴻⵙ ⵜⴰⵡⵓⵔⵉ</translation>
    </message>
    <message id="confirm_delete_tasklora">
        <source>Are you sure you want to delete this tasklora?</source>
        <translation>ⵜⴻⴱⵖⵉⴹ ⵙ ⵜⵉⴷⴻⵜ ⴰⴷ ⵜⴻⴽⴽⵙⴻⴹ ⵜⴰⵡⵓⵔⵉ-ⴰ?</translation>
    </message>
    <message id="yes_remove">
        <source>Yes, remove</source>
        <translation>ⵉⵀ, ⴽⴽⴻⵙ-ⵉⵜ</translation>
    </message>
    <message id="deleted_tasklora">
        <source>Tasklora deleted</source>
        <translation>ⵜⴰⵡⵓⵔⵉ ⵜⴻⵜⵜⵡⴰⴽⴽⴻⵙ</translation>
    </message>
    <message id="drop_tasklora">
        <source>Drop tasklora</source>
        <translation>ⴻⴵⴵ ⵜⴰⵡⵓⵔⵉ</translation>
    </message>
    <message id="failed_to_delete_tasklora">
        <source>Failed to delete the tasklora</source>
        <translation>ⵜⵓⴽⴽⵙⴰ ⵏ ⵜⴻⵡⵓⵔⵉ ⵓⵔ ⵜⴻⴷⴷⵉ ⴰⵔⴰ</translation>
    </message>
    <message id="no_description_for_tasklora">
        <source>No description for this tasklora</source>
        <translation>ⵓⵍⴰⵛ ⴰⴳⵍⴰⵎ ⵉ ⵜⴻⵡⵓⵔⵉ-ⴰ</translation>
    </message>
    <message id="request_Sent_To_Poster">
        <source>Your request has been sent to the tasklora poster</source>
        <translation>ⴰⵙⵓⵜⴻⵔ-ⵉⴽ ⵢⴻⵜⵜⵡⴰⵣⴻⵏ ⵉ ⴱⴰⴱ ⵏ ⵜⴻⵡⵓⵔⵉ</translation>
    </message>
    <message id="edit_Tasklora">
        <source>Edit tasklora</source>
        <translation>ⵥⵔⴻⴳ ⵜⴰⵡⵓⵔⵉ</translation>
    </message>
    <message id="view_Requests">
        <source>View requests</source>
        <translation>ⵡⴰⵍⵉ ⵉⵙⵓⵜⵓⵔⴻⵏ</translation>
    </message>
    <message id="mission_Deleted_Successfully">
        <source>Tasklora deleted successfully</source>
        <translation>ⵜⴰⵡⵓⵔⵉ ⵜⴻⵜⵜⵡⴰⴽⴽⴻⵙ ⴰⴽⴽⴻⵏ ⵉⵡⴰⵜⴰ</translation>
    </message>
    <message id="no_Taskloras_Yet">
        <source>No taskloras yet</source>
        <translation>ⵓⵍⴰⵛ ⵜⵉⵡⵓⵔⵉⵡⵉⵏ ⴰⴽⴽⴰ ⵜⵓⵔⴰ</translation>
    </message>
    <message id="no_mission_Created">
        <source>You have not created any tasklora yet</source>
        <translation>ⵎⴰⵣⴰⵍ ⵓⵔ ⴷ-ⵜⴻⵙⵏⵓⵍⴼⴰⴹ ⴰⵔⴰ ⵜⴰⵡⵓⵔⵉ</translation>
    </message>
    <message id="tap_To_Add_First_Tasklora">
        <source>Tap to add your first tasklora</source>
        <translation>ⵙⵉⵜ ⴰⴽⴽⴻⵏ ⴰⴷ ⵜⴻⵔⵏⵓⴹ ⵜⴰⵡⵓⵔⵉ-ⴽ ⵜⴰⵎⴻⵣⵡⴰⵔⵓⵜ</translation>
    </message>
    <message id="generic_Search_Here">
        <source>Search here</source>
        <translation>ⵏⴰⴷⵉ ⴷⴰⴳⵉ</translation>
    </message>
    <message id="generic_Done">
        <source>Done</source>
        <translation>ⵉⵎⵎⴻⴷ</translation>
    </message>
    <message id="no_Notifications">
        <source>No notifications</source>
        <translation>ⵓⵍⴰⵛ ⵉⵍⵖⴰ</translation>
    </message>
    <message id="failed_Load_Notifications">
        <source>Failed to load notifications</source>
        <translation>ⴰⵙⴰⵍⵉ ⵏ ⵢⵉⵍⵖⴰ ⵓⵔ ⵢⴻⴷⴷⵉ ⴰⵔⴰ</translation>
    </message>
    <message id="generic_Retry">
        <source>Retry</source>
        <translation>ⵄⵔⴻⴹ ⵜⵉⴽⴽⴻⵍⵜ ⵏⵏⵉⴹⴻⵏ</translation>
    </message>
    <message id="mark_All_As_Read">
        <source>Mark all as read</source>
        <translation>ⵛⵔⴻⴹ ⴰⴽⴽ ⴷ ⵡⵉⴷ ⵢⴻⵜⵜⵡⴰⵖⵔⴰⵏ</translation>
    </message>
    <message id="user_Not_Found">
        <source>User not found</source>
        <translation>ⴰⵙⴻⵇⴷⴰⵛ ⵓⵍⴰⵛ-ⵉⵜ</translation>
    </message>
    <message id="generic_Personal_Information">
        <source>Personal information</source>
        <translation>ⵜⴰⵍⵖⵓⵜ ⵜⵓⴷⵎⴰⵡⴰⵏⵜ</translation>
    </message>
    <message id="work_Gallery">
        <source>Work gallery</source>
        <translation>ⵜⵓⴳⵏⵉⵡⵉⵏ ⵏ ⵢⵉⵎⴰⵀⵉⵍⴻⵏ</translation>
    </message>
    <message id="mission_Experience">
        <source>Tasklora experience</source>
        <translation>ⵜⴰⵔⵎⵉⵜ ⴷⴻⴳ ⵜⵉⵡⵓⵔⵉⵡⵉⵏ</translation>
    </message>
    <message id="completed_Missions">
        <source>Completed taskloras</source>
        <translation>ⵜⵉⵡⵓⵔⵉⵡⵉⵏ ⵢⴻⵎⵎⴷⴻⵏ</translation>
    </message>
    <message id="no_Items_In_Gallery">
        <source>No items in the gallery</source>
        <translation>ⵓⵍⴰⵛ ⵜⵓⴳⵏⵉⵡⵉⵏ ⴷⴰⴳⵉ</translation>
    </message>
    <message id="reviews_And_Rating">
        <source>Reviews and rating</source>
        <translation>ⵜⵉⵎⴰⵡⵉⵏ ⴷ ⵡⴰⴽⵜⴰⵣⴰⵍ</translation>
    </message>
    <message id="total_Reviews">
        <source>total reviews</source>
        <translation>ⴰⵎⴹⴰⵏ ⵏ ⵜⵎⴰⵡⵉⵏ</translation>
    </message>
    <message id="no_Reviews_Yet">
        <source>No reviews yet</source>
        <translation>ⵓⵍⴰⵛ ⵜⵉⵎⴰⵡⵉⵏ ⴰⴽⴽⴰ ⵜⵓⵔⴰ</translation>
    </message>
    <message id="generic_User">
        <source>User</source>
        <translation>ⴰⵙⴻⵇⴷⴰⵛ</translation>
    </message>
    <message id="worked_With_Tasklorist_No_Review">
        <source>You worked with this tasklorist but have not left a review yet</source>
        <translation>ⵜⵅⴻⴷⵎⴻⴹ ⴷ ⵓⵅⴻⴷⴷⴰⵎ-ⴰ ⵎⴰⵛⴰ ⵎⴰⵣⴰⵍ ⵓⵔ ⵜⴻⴵⴵⵉⴹ ⴰⵔⴰ ⵜⴰⵎⴰⵡⵜ</translation>
    </message>
    <message id="honest_Feedback_Message">
        <source>Your honest feedback helps build trust in the community</source>
        <translation>ⵜⴰⵎⴰⵡⵜ-ⵉⴽ ⵏ ⵜⵉⴷⴻⵜ ⴰⴷ ⵜⵄⵉⵡⴻⵏ ⴰⴷ ⵢⵉⵍⵉ ⵍⴰⵎⴰⵏ ⴷⴻⴳ ⵜⴻⵎⵖⵉⵡⴰⵏⵜ</translation>
    </message>
    <message id="rating_Required">
        <source>This rating is required</source>
        <translation>ⴰⴽⵜⴰⵣⴰⵍ-ⴰ ⵢⴻⵜⵜⵡⴰⵙⵔⴰ</translation>
    </message>
    <message id="mission_Poster_Information">
        <source>Tasklora poster information</source>
        <translation>ⵜⴰⵍⵖⵓⵜ ⵖⴻⴼ ⴱⴰⴱ ⵏ ⵜⴻⵡⵓⵔⵉ</translation>
    </message>
    <message id="about_Me">
        <source>About me</source>
        <translation>ⵖⴻⴼ-ⵉ</translation>
    </message>
    <message id="generic_Reviews">
        <source>Reviews</source>
        <translation>ⵜⵉⵎⴰⵡⵉⵏ</translation>
    </message>
    <message id="my_Works">
        <source>My works</source>
        <translation>ⵉⵎⴰⵀⵉⵍⴻⵏ-ⵉⵡ</translation>
    </message>
    <message id="cannot_Retrieve_Transaction_ID">
        <source>Cannot retrieve the transaction ID</source>
        <translation>ⵓⵔ ⵏⴻⵣⵎⵉⵔ ⴰⵔⴰ ⴰⴷ ⴷ-ⵏⴰⵡⵉ ⴰⵙⵓⵍⴰⵢ ⵏ ⵜⴻⵎⵀⴻⵍⵜ</translation>
    </message>
    <message id="transaction_Rejected">
        <source>Transaction rejected</source>
        <translation>ⵜⴰⵎⵀⴻⵍⵜ ⵜⴻⵜⵜⵡⴰⴳⵉ</translation>
    </message>
    <message id="something_Went_Wrong">
        <source>Something went wrong</source>
        <translation>ⵢⴻⵍⵍⴰ ⴽⵔⴰ ⵓⵔ ⵏⴻⴷⴷⵉ ⴰⵔⴰ</translation>
    </message>
    <message id="back_To_Payment_Page">
        <source>Back to the payment page</source>
        <translation>ⵓⵖⴰⵍ ⵖⴻⵔ ⵓⵙⴻⴱⵜⴻⵔ ⵏ ⵓⵅⴻⵍⵍⴻⵚ</translation>
    </message>
    <message id="payment_Issue_Contact_Satim">
        <source>If you have a problem with your payment, contact SATIM</source>
        <translation>ⵎⴰ ⵜⴻⵙⵄⵉⴹ ⵓⴳⵓⵔ ⴷⴻⴳ ⵓⵅⴻⵍⵍⴻⵚ, ⵏⴻⵔⵎⴻⵙ SATIM</translation>
    </message>
    <message id="payment_Preparing_Wait">
        <source>Preparing your payment, please wait</source>
        <translation>ⴰⵀⴻⴳⴳⵉ ⵏ ⵓⵅⴻⵍⵍⴻⵚ-ⵉⴽ, ⵜⵜⵅⵉⵍ-ⴽ ⵕⴵⵓ</translation>
    </message>
    <message id="register_Order_Error">
        <source>Rregister order Error</source>
        <translation>ⵜⵓⵛⵛⴹⴰ ⴷⴻⴳ ⵓⵙⴻⴽⵍⴻⵙ ⵏ ⵓⵙⵓⵜⴻⵔ</translation>
    </message>
    <message id="failed_Register_Order">
        <source>Failed to register order</source>
        <translation>ⴰⵙⴻⴽⵍⴻⵙ ⵏ ⵓⵙⵓⵜⴻⵔ ⵓⵔ ⵢⴻⴷⴷⵉ ⴰⵔⴰ</translation>
    </message>
    <message id="choose_A_Plan">
        <source>Choose a plan</source>
        <translation>ⴼⵔⴻⵏ ⴰⵖⴰⵡⴰⵙ</translation>
    </message>
    <message id="popular_Pack">
        <source>Popular pack</source>
        <translation>ⴰⴽⴻⵎⵎⵓⵙ ⵢⴻⵜⵜⵡⴰⵙⵏⴻⵏ ⴰⵟⴰⵙ</translation>
    </message>
    <message id="generic_Best_Value">
        <source>Best value</source>
        <translation>ⴰⵣⴰⵍ ⵢⵉⴼⴻⵏ</translation>
    </message>
    <message id="generic_Select_Plan">
        <source>Select plan</source>
        <translation>ⴼⵔⴻⵏ ⴰⵖⴰⵡⴰⵙ-ⴰ</translation>
    </message>
    <message id="generic_Amount_To_Pay">
        <source>Amount to pay</source>
        <translation>ⵜⴰⵙⵇⴰⵎⵜ ⴰⵔⴰ ⵜⵅⴻⵍⵍⵚⴻⴹ</translation>
    </message>
    <message id="generic_Payment">
        <source>Payment</source>
        <translation>ⴰⵅⴻⵍⵍⴻⵚ</translation>
    </message>
    <message id="generic_I_Agree_To">
        <source>I agree to</source>
        <translation>ⵇⴻⴱⵍⴻⵖ</translation>
    </message>
    <message id="generic_Terms_Of_Use">
        <source>Terms of use</source>
        <translation>ⵜⵉⵡⵜⵉⵍⵉⵏ ⵏ ⵓⵙⴻⵇⴷⴻⵛ</translation>
    </message>
    <message id="generic_Pay">
        <source>Pay</source>
        <translation>ⵅⴻⵍⵍⴻⵚ</translation>
    </message>
    <message id="generic_Redirecting">
        <source>Redirecting...</source>
        <translation>ⴰⵡⴻⵍⵍⴻⵀ...</translation>
    </message>
    <message id="generic_Receipt">
        <source>receipt</source>
        <translation>ⴰⵡⵚⵉⵍ</translation>
    </message>
    <message id="receipt_Saved_At">
        <source>Receipt saved at</source>
        <translation>ⴰⵡⵚⵉⵍ ⵢⴻⵜⵜⵡⴰⵙⴻⴽⵍⴻⵙ ⴷⴻⴳ</translation>
    </message>
    <message id="failed_To_Download_Receipt">
        <source>Failed to download the receipt</source>
        <translation>ⴰⵙⵉⴷⴻⵔ ⵏ ⵡⴰⵡⵚⵉⵍ ⵓⵔ ⵢⴻⴷⴷⵉ ⴰⵔⴰ</translation>
    </message>
    <message id="error_Printing_Receipt">
        <source>An error occurred while printing the receipt</source>
        <translation>ⵜⴻⵍⵍⴰ-ⴷ ⵜⵓⵛⵛⴹⴰ ⴷⴻⴳ ⵓⵙⵉⴳⴳⴻⵣ ⵏ ⵡⴰⵡⵚⵉⵍ</translation>
    </message>
    <message id="send_Receipt">
        <source>Send receipt</source>
        <translation>ⴰⵣⴻⵏ ⴰⵡⵚⵉⵍ</translation>
    </message>
    <message id="generic_Email_Address">
        <source>Email Address</source>
        <translation>ⵜⴰⵏⵙⴰ ⵉⵎⴰⵢⵍ</translation>
    </message>
    <message id="generic_Email_Sent">
        <source>Email sent</source>
        <translation>ⵉⵎⴰⵢⵍ ⵢⴻⵜⵜⵡⴰⵣⴻⵏ</translation>
    </message>
    <message id="receipt_Sent_Successfully">
        <source>Receipt sent successfully</source>
        <translation>ⴰⵡⵚⵉⵍ ⵢⴻⵜⵜⵡⴰⵣⴻⵏ ⴰⴽⴽⴻⵏ ⵉⵡⴰⵜⴰ</translation>
    </message>
    <message id="sending_Failed">
        <source>Sending Failed</source>
        <translation>ⵜⵓⵣⵏⴰ ⵓⵔ ⵜⴻⴷⴷⵉ ⴰⵔⴰ</translation>
    </message>
    <message id="generic_Send">
        <source>Send</source>
        <translation>ⴰⵣⴻⵏ</translation>
    </message>
    <message id="generic_Result">
        <source>Result</source>
        <translation>ⵉⴳⵎⴰⴹ</translation>
    </message>
    <message id="order_Id">
        <source>Order ID</source>
        <translation>ⴰⵙⵓⵍⴰⵢ ⵏ ⵓⵙⵓⵜⴻⵔ</translation>
    </message>
    <message id="Num_commande">
        <source>Order No.</source>
        <translation>ⵓⵟⵟⵓⵏ ⵏ ⵓⵙⵓⵜⴻⵔ</translation>
    </message>
    <message id="order_Number">
        <source>Order number</source>
        <translation>ⵓⵟⵟⵓⵏ ⵏ ⵓⵙⵓⵜⴻⵔ</translation>
    </message>
    <message id="generic_Amount">
        <source>Amount</source>
        <translation>ⵜⴰⵙⵇⴰⵎⵜ</translation>
    </message>
    <message id="authorization_Code">
        <source>Authorization code</source>
        <translation>ⵜⴰⵏⴳⴰⵍⵜ ⵏ ⵓⵙⵉⵔⴻⴳ</translation>
    </message>
    <message id="payment_Method">
        <source>Payment method</source>
        <translation>ⵜⴰⵔⵔⴰⵢⵜ ⵏ ⵓⵅⴻⵍⵍⴻⵚ</translation>
    </message>
    <message id="date_And_Time">
        <source>Date and time</source>
        <translation>ⴰⵣⴻⵎⵣ ⴷ ⵡⴰⴽⵓⴷ</translation>
    </message>
    <message id="payment_Accepted">
        <source>Payment accepted</source>
        <translation>ⴰⵅⴻⵍⵍⴻⵚ ⵢⴻⵜⵜⵡⴰⵇⴱⴻⵍ</translation>
    </message>
    <message id="print_Receipt">
        <source>Print receipt</source>
        <translation>ⵙⵉⴳⴳⴻⵣ ⴰⵡⵚⵉⵍ</translation>
    </message>
    <message id="download_PDF">
        <source>Download PDF</source>
        <translation>ⵙⵉⴷⴻⵔ PDF</translation>
    </message>
    <message id="send_By_Email">
        <source>Send by email</source>
        <translation>ⴰⵣⴻⵏ ⵙ ⵉⵎⴰⵢⵍ</translation>
    </message>
    <message id="payment_Confirmation">
        <source>Payment confirmation</source>
        <translation>ⴰⵙⴻⵏⵜⴻⵎ ⵏ ⵓⵅⴻⵍⵍⴻⵚ</translation>
    </message>
    <message id="generic_Account">
        <source>Account</source>
        <translation>ⴰⵎⵉⴹⴰⵏ</translation>
    </message>
    <message id="profile_Base">
        <source>Basic profile</source>
        <translation>ⴰⵎⴰⵖⵏⵓ ⴰⴳⴻⵊⴷⴰⵏ</translation>
    </message>
    <message id="my_Wallet">
        <source>My Wallet</source>
        <translation>ⴰⵇⵔⴰⴱ-ⵉⵡ</translation>
    </message>
    <message id="failed_Change_Photo">
        <source>Failed to change your photo</source>
        <translation>ⴰⴱⴻⴷⴷⴻⵍ ⵏ ⵜⵓⴳⵏⴰ-ⴽ ⵓⵔ ⵢⴻⴷⴷⵉ ⴰⵔⴰ</translation>
    </message>
    <message id="generic_Logout">
        <source>Logout</source>
        <translation>ⵜⵓⴼⴼⵖⴰ</translation>
    </message>
    <message id="confirm_Logout">
        <source>Are you sure you want to log out</source>
        <translation>ⵜⴻⴱⵖⵉⴹ ⵙ ⵜⵉⴷⴻⵜ ⴰⴷ ⵜⴻⴼⴼⵖⴻⴹ</translation>
    </message>
    <message id="failed_Logout">
        <source>Failed to logout</source>
        <translation>ⵜⵓⴼⴼⵖⴰ ⵓⵔ ⵜⴻⴷⴷⵉ ⴰⵔⴰ</translation>
    </message>
    <message id="personnel_Informations">
        <source>Personal information</source>
        <translation>ⵜⴰⵍⵖⵓⵜ ⵜⵓⴷⵎⴰⵡⴰⵏⵜ</translation>
    </message>
    <message id="verify_Account">
        <source>Verify Your Tasklora Account</source>
        <translation>ⵙⴻⵏⵇⴻⴷ ⴰⵎⵉⴹⴰⵏ-ⵉⴽ Tasklora</translation>
    </message>
    <message id="verify_Account_Explanation">
        <source>Verifying your account helps other users feel confident when interacting with you. The process is simple and handled manually by our team</source>
        <translation>ⴰⵙⴻⵏⵇⴻⴷ ⵏ ⵓⵎⵉⴹⴰⵏ-ⵉⴽ ⴰⴷ ⵢⴻⴵⴵ ⵉⵙⴻⵇⴷⴰⵛⴻⵏ ⵏⵉⴹⴻⵏ ⴰⴷ ⴰⵎⵏⴻⵏ ⴷⴻⴳ-ⴽ. ⴰⴽⴰⵍⴰ ⴷ ⴰⴼⴻⵙⵙⴰⵙ, ⵜⴻⵔⴱⴰⵄⵜ-ⵏⵏⴻⵖ ⴰⴷ ⵜ-ⵜⴻⵅⴷⴻⵎ ⵙ ⵓⴼⵓⵙ</translation>
    </message>
    <message id="how_To_Verify_Account">
        <source>How to Verify Your Account</source>
        <translation>ⴰⵎⴻⴽ ⴰⵔⴰ ⵜⴻⵙⵏⴻⵇⴷⴻⴹ ⴰⵎⵉⴹⴰⵏ-ⵉⴽ</translation>
    </message>
    <message id="verify_Account_Email_Instructions">
        <source>For verify your Tasklora account, make sure your email includes</source>
        <translation>ⴰⴽⴽⴻⵏ ⴰⴷ ⵜⴻⵙⵏⴻⵇⴷⴻⴹ ⴰⵎⵉⴹⴰⵏ-ⵉⴽ Tasklora, ⴹⵎⴻⵏ ⴱⴻⵍⵍⵉ ⵉⵎⴰⵢⵍ-ⵉⴽ ⵢⴻⴳⴱⴻⵔ</translation>
    </message>
    <message id="generic_mission_Username">
        <source>Your Tasklora username</source>
        <translation>ⵉⵙⴻⵎ-ⵉⴽ ⵏ ⵓⵙⴻⵇⴷⴰⵛ ⴷⴻⴳ Tasklora</translation>
    </message>
    <message id="generic_Phone_Number">
        <source>Your phone number</source>
        <translation>ⵓⵟⵟⵓⵏ-ⵉⴽ ⵏ ⵜⵉⵍⵉⵖⵔⵉ</translation>
    </message>
    <message id="generic_You_Email_Address">
        <source>Your email address</source>
        <translation>ⵜⴰⵏⵙⴰ-ⴽ ⵉⵎⴰⵢⵍ</translation>
    </message>
    <message id="identity_Photos">
        <source>Photos of your identity card</source>
        <translation>ⵜⵓⴳⵏⵉⵡⵉⵏ ⵏ ⵜⴽⴰⵔⴹⴰ-ⴽ ⵏ ⵜⵎⴰⴳⵉⵜ</translation>
    </message>
    <message id="identity_Photos_Front">
        <source>Front side</source>
        <translation>ⵓⴷⴻⵎ ⵏ ⵙⴷⴰⵜ</translation>
    </message>
    <message id="identity_Photos_Back">
        <source>Back side</source>
        <translation>ⵓⴷⴻⵎ ⵏ ⴷⴻⴼⴼⵉⵔ</translation>
    </message>
    <message id="identity_Photos_Send_To">
        <source>Where to Send It</source>
        <translation>ⴰⵏⴷⴰ ⴰⵔⴰ ⵜⵜ-ⵜⴰⵣⵏⴻⴹ</translation>
    </message>
    <message id="generic_Privacy_Matters">
        <source>Your Privacy Matters</source>
        <translation>ⵜⴰⴱⴰⴹⵏⵉⵜ-ⵉⴽ ⵜⴻⵙⵄⴰ ⴰⵣⴰⵍ</translation>
    </message>
    <message id="privacy_Taken_Seriously">
        <source>We take your privacy seriously</source>
        <translation>ⵏⴻⵜⵜⴰⴽ ⴰⵣⴰⵍ ⵎⴻⵇⵇⵔⴻⵏ ⵉ ⵜⴱⴰⴹⵏⵉⵜ-ⵉⴽ</translation>
    </message>
    <message id="mission_No_Identity_Upload">
        <source>Tasklora does not upload, store, or process identity documents on the platform</source>
        <translation>Tasklora ⵓⵔ ⵢⴻⵙⵙⴰⵍⴰⵢ ⴰⵔⴰ, ⵓⵔ ⵢⴻⵜⵜⵃⴻⵔⵔⵉⵣ ⴰⵔⴰ, ⵓⵔ ⵢⴻⵙⵙⴻⵇⴷⴰⵛ ⴰⵔⴰ ⵉⵙⴻⵎⵍⵉⵢⴻⵏ ⵏ ⵜⵎⴰⴳⵉⵜ ⴷⴻⴳ ⵜⵖⴻⵔⵖⴻⵔⵜ</translation>
    </message>
    <message id="identity_Photos_Manual_Verification">
        <source>Identity photos are only used to verify your account manually</source>
        <translation>ⵜⵓⴳⵏⵉⵡⵉⵏ ⵏ ⵜⵎⴰⴳⵉⵜ ⵜⵜⵡⴰⵙⵇⴻⴷⵛⴻⵏⵜ ⴽⴰⵏ ⵉ ⵓⵙⴻⵏⵇⴻⴷ ⵏ ⵓⵎⵉⴹⴰⵏ-ⵉⴽ ⵙ ⵓⴼⵓⵙ</translation>
    </message>
    <message id="identity_Photos_Deleted_After_Verification">
        <source>All emails containing ID photos are deleted immediately after verification</source>
        <translation>ⴰⴽⴽ ⵉⵎⴰⵢⵍⴻⵏ ⵢⴻⴳⴱⵔⴻⵏ ⵜⵓⴳⵏⵉⵡⵉⵏ ⵏ ⵜⵎⴰⴳⵉⵜ ⵜⵜⵡⴰⴽⴽⵙⴻⵏ ⵉⵎⵉⵔ-ⵏⵏⵉ ⵙⴻⵍⴷ ⴰⵙⴻⵏⵇⴻⴷ</translation>
    </message>
    <message id="generic_About_Us">
        <source>About us</source>
        <translation>ⵖⴻⴼ-ⵏⵏⴻⵖ</translation>
    </message>
    <message id="about_To_Delete_Photo">
        <source>You are about to delete your photo</source>
        <translation>ⴰⴷ ⵜⴻⴽⴽⵙⴻⴹ ⵜⵓⴳⵏⴰ-ⴽ</translation>
    </message>
    <message id="choose_Action">
        <source>Choose an action</source>
        <translation>ⴼⵔⴻⵏ ⵜⵉⴳⴰⵡⵜ</translation>
    </message>
    <message id="edit_Profile_Picture">
        <source>Edit profile picture</source>
        <translation>ⵥⵔⴻⴳ ⵜⵓⴳⵏⴰ ⵏ ⵓⵎⴰⵖⵏⵓ</translation>
    </message>
    <message id="remove_Profile_Picture">
        <source>Remove profile picture</source>
        <translation>ⴽⴽⴻⵙ ⵜⵓⴳⵏⴰ ⵏ ⵓⵎⴰⵖⵏⵓ</translation>
    </message>
    <message id="report_This_User">
        <source>Report this user</source>
        <translation>ⵎⵎⴻⵍ ⴰⵙⴻⵇⴷⴰⵛ-ⴰ</translation>
    </message>
    <message id="report_User_Confidential_Message">
        <source>Your report is confidential. The user will not know who reported them</source>
        <translation>ⴰⵏⴻⵇⵇⵉⵙ-ⵉⴽ ⴷ ⵓⴼⴼⵉⵔ. ⴰⵙⴻⵇⴷⴰⵛ ⵓⵔ ⵢⴻⵜⵜⵉⵙⵙⵉⵏ ⴰⵔⴰ ⴰⵏⵡⴰ ⵉ ⵜ-ⵉⴷ-ⵢⴻⵎⵎⵍⴻⵏ</translation>
    </message>
    <message id="report_Reason">
        <source>Reason for the report</source>
        <translation>ⵙⵙⴻⴱⴱⴰ ⵏ ⵓⵏⴻⵇⵇⵉⵙ</translation>
    </message>
    <message id="report_Bad_Profile_Info">
        <source>Bad profile information</source>
        <translation>ⵜⴰⵍⵖⵓⵜ ⵏ ⵓⵎⴰⵖⵏⵓ ⵓⵔ ⵏⵚⴻⵃ ⴰⵔⴰ</translation>
    </message>
    <message id="report_Spamming">
        <source>Spamming</source>
        <translation>ⵉⵣⵏⴰⵏ ⵉⵇⴻⵍⵍⵇⴻⵏ</translation>
    </message>
    <message id="report_Inappropriate_Messaging">
        <source>Inappropriate messaging</source>
        <translation>ⵉⵣⵏⴰⵏ ⵓⵔ ⵏⴻⵍⵀⵉ ⴰⵔⴰ</translation>
    </message>
    <message id="report_User_No_Notification">
        <source>The user will not be notified of your report</source>
        <translation>ⴰⵙⴻⵇⴷⴰⵛ ⵓⵔ ⴰⵙ-ⴷ-ⵢⴻⵜⵜⴰⵡⴻⴹ ⴰⵔⴰ ⵡⴰⵍⵖⵓ ⵖⴻⴼ ⵓⵏⴻⵇⵇⵉⵙ-ⵉⴽ</translation>
    </message>
    <message id="report_Confirmation_Message">
        <source>Thank you. Our team will review your report.</source>
        <translation>ⵜⴰⵏⴻⵎⵎⵉⵔⵜ. ⵜⴻⵔⴱⴰⵄⵜ-ⵏⵏⴻⵖ ⴰⴷ ⵜⴻⵙⴻⵏⵇⴻⴷ ⴰⵏⴻⵇⵇⵉⵙ-ⵉⴽ.</translation>
    </message>
    <message id="report_Yes">
        <source>Yes, report</source>
        <translation>ⵉⵀ, ⵎⵎⴻⵍ</translation>
    </message>
    <message id="tasklora">
        <source>Tasklora</source>
        <translation>Tasklora</translation>
    </message>
    <message id="generic_Search">
        <source>Search</source>
        <translation>ⵏⴰⴷⵉ</translation>
    </message>
    <message id="generic_No_Requests_Found">
        <source>No requests found</source>
        <translation>ⵓⵍⴰⵛ ⵉⵙⵓⵜⵓⵔⴻⵏ ⵉ ⵢⴻⵜⵜⵡⴰⴼⴻⵏ</translation>
    </message>
    <message id="generic_No_Sent_Requests">
        <source>You have not sent any requests</source>
        <translation>ⵓⵔ ⵜⴰⵣⵏⴻⴹ ⴰⵔⴰ ⴽⵔⴰ ⵏ ⵓⵙⵓⵜⴻⵔ</translation>
    </message>
    <message id="generic_View_Location">
        <source>View location</source>
        <translation>ⵡⴰⵍⵉ ⴰⴷⴻⴳ</translation>
    </message>
    <message id="chat_Not_Available">
        <source>Chat not available</source>
        <translation>ⴰⴷⵉⵡⴻⵏⵏⵉ ⵓⵍⴰⵛ-ⵉⵜ</translation>
    </message>
    <message id="confirm_Remove_Request">
        <source>Are you sure you want to remove this request?</source>
        <translation>ⵜⴻⴱⵖⵉⴹ ⵙ ⵜⵉⴷⴻⵜ ⴰⴷ ⵜⴻⴽⴽⵙⴻⴹ ⴰⵙⵓⵜⴻⵔ-ⴰ?</translation>
    </message>
    <message id="request_Removed_Successfully">
        <source>Request removed successfully</source>
        <translation>ⴰⵙⵓⵜⴻⵔ ⵢⴻⵜⵜⵡⴰⴽⴽⴻⵙ ⴰⴽⴽⴻⵏ ⵉⵡⴰⵜⴰ</translation>
    </message>
    <message id="generic_No_Requests_Yet">
        <source>No requests yet</source>
        <translation>ⵓⵍⴰⵛ ⵉⵙⵓⵜⵓⵔⴻⵏ ⴰⴽⴽⴰ ⵜⵓⵔⴰ</translation>
    </message>
    <message id="generic_Cancel_Request">
        <source>Cancel request</source>
        <translation>ⵙⴻⴼⵙⴻⵅ ⴰⵙⵓⵜⴻⵔ</translation>
    </message>
    <message id="generic_About_To_Cancel_Request">
        <source>You are about to cancel this request</source>
        <translation>ⴰⴷ ⵜⴻⵙⴼⴻⵙⵅⴻⴹ ⴰⵙⵓⵜⴻⵔ-ⴰ</translation>
    </message>
    <message id="generic_Failed">
        <source>Failed</source>
        <translation>ⵓⵔ ⵢⴻⴷⴷⵉ ⴰⵔⴰ</translation>
    </message>
    <message id="generic_Request_Cancelle">
        <source>Request cancelled</source>
        <translation>ⴰⵙⵓⵜⴻⵔ ⵢⴻⵜⵜⵡⴰⵙⴻⴼⵙⴻⵅ</translation>
    </message>
    <message id="generic_Request_Cancelled_Successfully">
        <source>Request cancelled successfully</source>
        <translation>ⴰⵙⵓⵜⴻⵔ ⵢⴻⵜⵜⵡⴰⵙⴻⴼⵙⴻⵅ ⴰⴽⴽⴻⵏ ⵉⵡⴰⵜⴰ</translation>
    </message>
    <message id="generic_Login">
        <source>login</source>
        <translation>ⵜⵓⵇⵇⵏⴰ</translation>
    </message>
    <message id="generic_View_Profile">
        <source>View Profile</source>
        <translation>ⵡⴰⵍⵉ ⴰⵎⴰⵖⵏⵓ</translation>
    </message>
    <message id="start_mission_Now">
        <source>Start Tasklora Now</source>
        <translation>ⴱⴷⵓ ⵜⵓⵔⴰ ⵙ Tasklora</translation>
    </message>
    <message id="generic_Settings">
        <source>Settings</source>
        <translation>ⵉⵖⴻⵡⵡⴰⵔⴻⵏ</translation>
    </message>
    <message id="generic_Requests">
        <source>Requests</source>
        <translation>ⵉⵙⵓⵜⵓⵔⴻⵏ</translation>
    </message>
    <message id="generic_See_Requests_Here">
        <source>See your requests here</source>
        <translation>ⵡⴰⵍⵉ ⵉⵙⵓⵜⵓⵔⴻⵏ-ⵉⴽ ⴷⴰⴳⵉ</translation>
    </message>
    <message id="generic_Taskloras">
        <source>Taskloras</source>
        <translation>ⵜⵉⵡⵓⵔⵉⵡⵉⵏ</translation>
    </message>
    <message id="manage_Your_Taskloras">
        <source>Manage your taskloras</source>
        <translation>ⵙⴻⴼⵔⴻⴽ ⵜⵉⵡⵓⵔⵉⵡⵉⵏ-ⵉⴽ</translation>
    </message>
    <message id="generic_Messages">
        <source>Messages</source>
        <translation>ⵉⵣⵏⴰⵏ</translation>
    </message>
    <message id="generic_Check_Messages">
        <source>Check your messages</source>
        <translation>ⵡⴰⵍⵉ ⵉⵣⵏⴰⵏ-ⵉⴽ</translation>
    </message>
    <message id="generic_Profile">
        <source>Profile</source>
        <translation>ⴰⵎⴰⵖⵏⵓ</translation>
    </message>
    <message id="manage_Your_Profile">
        <source>Manage your profile</source>
        <translation>ⵙⴻⴼⵔⴻⴽ ⴰⵎⴰⵖⵏⵓ-ⵉⴽ</translation>
    </message>
    <message id="generic_Map">
        <source>Map</source>
        <translation>ⵜⴰⴽⴰⵔⴹⴰ</translation>
    </message>
    <message id="explore_Taskloras_Nearby">
        <source>Explore taskloras around your current area</source>
        <translation>ⵙⵏⵉⵔⴻⵎ ⵜⵉⵡⵓⵔⵉⵡⵉⵏ ⵉ ⴷ-ⵢⴻⵣⵣⵉⵏ ⵉ ⵡⴰⴷⴻⴳ-ⵉⴽ</translation>
    </message>
    <message id="generic_Search_Location">
        <source>Search Location</source>
        <translation>ⵏⴰⴷⵉ ⴰⴷⴻⴳ</translation>
    </message>
    <message id="type_Place_To_Find_Taskloras">
        <source>Type a place name to move the map and find nearby taskloras</source>
        <translation>ⴰⵔⵓ ⵉⵙⴻⵎ ⵏ ⵡⴰⴷⴻⴳ ⴰⴽⴽⴻⵏ ⴰⴷ ⵜⴻⵙⵎⵓⵜⵜⵉⴹ ⵜⴰⴽⴰⵔⴹⴰ ⵢⴻⵔⵏⴰ ⴰⴷ ⴷ-ⵜⴰⴼⴻⴹ ⵜⵉⵡⵓⵔⵉⵡⵉⵏ ⵉⵇⴻⵔⴱⴻⵏ</translation>
    </message>
    <message id="generic_Search_Area">
        <source>Search Area</source>
        <translation>ⵜⴰⵎⵏⴰⴹⵜ ⵏ ⵓⵏⴰⴷⵉ</translation>
    </message>
    <message id="adjust_Radius_For_Taskloras">
        <source>Adjust the radius to control how far taskloras are displayed</source>
        <translation>ⵙⴻⴳⴳⴻⵎ ⴰⵇⵇⴰⵔ ⴰⴽⴽⴻⵏ ⴰⴷ ⵜⴼⴻⵔⵏⴻⴹ ⴰⵏⵉⴷⴰ ⴰⵔⴰ ⴷ-ⴱⴰⵏⴻⵏⵜ ⵜⵉⵡⵓⵔⵉⵡⵉⵏ</translation>
    </message>
    <message id="generic_Map_Controls">
        <source>Map Controls</source>
        <translation>ⵜⵉⵇⴻⴼⴼⴰⵍⵉⵏ ⵏ ⵜⴽⴰⵔⴹⴰ</translation>
    </message>
    <message id="use_Map_Control_Buttons">
        <source>Use these buttons to zoom in/out and return to your location</source>
        <translation>ⵙⴻⵇⴷⴻⵛ ⵜⵉⵇⴻⴼⴼⴰⵍⵉⵏ-ⴰ ⴰⴽⴽⴻⵏ ⴰⴷ ⵜⴻⵙⵎⴻⵖⵔⴻⴹ, ⴰⴷ ⵜⴻⵙⵎⴻⵛⵟⴻⵃⴹ, ⵢⴻⵔⵏⴰ ⴰⴷ ⵜⵓⵖⴰⵍⴻⴹ ⵖⴻⵔ ⵡⴰⴷⴻⴳ-ⵉⴽ</translation>
    </message>
    <message id="tap_To_Create_Tasklora">
        <source>Tap here to create a new tasklora</source>
        <translation>ⵙⵉⵜ ⴷⴰⴳⵉ ⴰⴽⴽⴻⵏ ⴰⴷ ⴷ-ⵜⴻⵙⵏⵓⵍⴼⵓⴹ ⵜⴰⵡⵓⵔⵉ ⵜⴰⵎⴰⵢⵏⵓⵜ</translation>
    </message>
    <message id="generic_SignIn_SignUp">
        <source>Sign in / Sign up</source>
        <translation>ⵜⵓⵇⵇⵏⴰ / ⴰⵊⴻⵔⵔⴻⴷ</translation>
    </message>
    <message id="tap_To_Login_Or_Create_Account">
        <source>Tap this button to login or create your account</source>
        <translation>ⵙⵉⵜ ⵖⴻⴼ ⵜⵇⴻⴼⴼⴰⵍⵜ-ⴰ ⴰⴽⴽⴻⵏ ⴰⴷ ⵜⴻⵇⵇⵏⴻⴹ ⵏⴻⵖ ⴰⴷ ⴷ-ⵜⴻⵙⵏⵓⵍⴼⵓⴹ ⴰⵎⵉⴹⴰⵏ-ⵉⴽ</translation>
    </message>
    <message id="generic_Your_Coins">
        <source>Your Coins</source>
        <translation>ⵉⴷⵔⵉⵎⴻⵏ-ⵉⴽ</translation>
    </message>
    <message id="see_Total_Coins">
        <source>Here you can see your total coins</source>
        <translation>ⴷⴰⴳⵉ ⵜⵣⴻⵎⵔⴻⴹ ⴰⴷ ⵜⵡⴰⵍⵉⴹ ⴰⴽⴽ ⵉⴷⵔⵉⵎⴻⵏ-ⵉⴽ</translation>
    </message>
    <message id="generic_Notifications">
        <source>Notifications</source>
        <translation>ⵉⵍⵖⴰ</translation>
    </message>
    <message id="check_Notifications_Here">
        <source>Check your notifications here</source>
        <translation>ⵡⴰⵍⵉ ⵉⵍⵖⴰ-ⴽ ⴷⴰⴳⵉ</translation>
    </message>
    <message id="generic_Your_Profile">
        <source>Your Profile</source>
        <translation>ⴰⵎⴰⵖⵏⵓ-ⴽ</translation>
    </message>
    <message id="view_And_Edit_Profile">
        <source>You can view and edit your profile here</source>
        <translation>ⵜⵣⴻⵎⵔⴻⴹ ⴰⴷ ⵜⵡⴰⵍⵉⴹ, ⴰⴷ ⵜⵥⴻⵔⴳⴻⴹ ⴰⵎⴰⵖⵏⵓ-ⴽ ⴷⴰⴳⵉ</translation>
    </message>
    <message id="requests_Chat">
        <source>Requests Chat</source>
        <translation>ⵉⴷⵉⵡⴻⵏⵏⵉⵢⴻⵏ ⵏ ⵢⵉⵙⵓⵜⵓⵔⴻⵏ</translation>
    </message>
    <message id="manage_Requests_Chat">
        <source>Here you can manage your conversations about Requests</source>
        <translation>ⴷⴰⴳⵉ ⵜⵣⴻⵎⵔⴻⴹ ⴰⴷ ⵜⴻⵙⴼⴻⵔⴽⴻⴹ ⵉⴷⵉⵡⴻⵏⵏⵉⵢⴻⵏ-ⵉⴽ ⵖⴻⴼ ⵢⵉⵙⵓⵜⵓⵔⴻⵏ</translation>
    </message>
    <message id="taskloras_Chat">
        <source>Taskloras Chat</source>
        <translation>ⵉⴷⵉⵡⴻⵏⵏⵉⵢⴻⵏ ⵏ ⵜⵉⵡⵓⵔⵉⵡⵉⵏ</translation>
    </message>
    <message id="taskloras_Section_Description">
        <source>This section contains all conversations related to taskloras.</source>
        <translation>ⵜⵉⴳⴻⵣⵎⵉ-ⴰ ⵜⴻⴳⴱⴻⵔ ⴰⴽⴽ ⵉⴷⵉⵡⴻⵏⵏⵉⵢⴻⵏ ⵢⴻⵔⵣⴰⵏ ⵜⵉⵡⵓⵔⵉⵡⵉⵏ.</translation>
    </message>
    <message id="tap_To_Accept_Mission_Request">
        <source>Tap here to accept this tasklora request</source>
        <translation>ⵙⵉⵜ ⴷⴰⴳⵉ ⴰⴽⴽⴻⵏ ⴰⴷ ⵜⴻⵇⴱⵍⴻⴹ ⴰⵙⵓⵜⴻⵔ-ⴰ ⵏ ⵜⴻⵡⵓⵔⵉ</translation>
    </message>
    <message id="tap_To_Cancel_Tasklorist">
        <source>Tap here if you want to cancel or drop this tasklorist</source>
        <translation>ⵙⵉⵜ ⴷⴰⴳⵉ ⵎⴰ ⵜⴻⴱⵖⵉⴹ ⴰⴷ ⵜⴻⵙⴼⴻⵙⵅⴻⴹ ⵏⴻⵖ ⴰⴷ ⵜⴻⴽⴽⵙⴻⴹ ⴰⵅⴻⴷⴷⴰⵎ-ⴰ</translation>
    </message>
    <message id="generic_Update_Now">
        <source>Update now</source>
        <translation>ⵍⴻⵇⵇⴻⵎ ⵜⵓⵔⴰ</translation>
    </message>
    <message id="generic_Go_Back">
        <source>Go back</source>
        <translation>ⵓⵖⴰⵍ</translation>
    </message>
    <message id="generic_Loading">
        <source>Loading...</source>
        <translation>ⴰⵙⴰⵍⵉ...</translation>
    </message>
    <message id="generic_Latitude">
        <source>Latitude</source>
        <translation>ⵉⵣⵉⵔⵉⴳ ⵏ ⵜⴻⵀⵔⵉ</translation>
    </message>
    <message id="generic_Longitude">
        <source>Longitude</source>
        <translation>ⵉⵣⵉⵔⵉⴳ ⵏ ⵜⴻⵖⵣⵉ</translation>
    </message>
    <message id="generic_Type_Message_Here">
        <source>Type your message here</source>
        <translation>ⴰⵔⵓ ⵉⵣⴻⵏ-ⵉⴽ ⴷⴰⴳⵉ</translation>
    </message>
    <message id="generic_Tap_For_View">
        <source>Tap to view</source>
        <translation>ⵙⵉⵜ ⴰⴽⴽⴻⵏ ⴰⴷ ⵜⵡⴰⵍⵉⴹ</translation>
    </message>
    <message id="mission_not_found">
        <source>Tasklora not found </source>
        <translation>ⵜⴰⵡⵓⵔⵉ ⵓⵍⴰⵛ-ⵉⵜⵜ </translation>
    </message>
    <message id="generic_app_settings">
        <source>App settings</source>
        <translation>ⵉⵖⴻⵡⵡⴰⵔⴻⵏ ⵏ ⵓⵙⵏⴰⵙ</translation>
    </message>
    <message id="your_balance">
        <source>Your Balance</source>
        <translation>ⵉⴷⵔⵉⵎⴻⵏ-ⵉⴽ ⵉ ⵢⴻⵍⵍⴰⵏ</translation>
    </message>
    <message id="generic_free">
        <source>Free</source>
        <translation>ⴱⴰⵟⴻⵍ</translation>
    </message>
    <message id="generic_paid">
        <source>Paid</source>
        <translation>ⵜⵜⵡⴰⵅⴻⵍⵚⴻⵏ</translation>
    </message>
    <message id="no_payments_yet">
        <source>You have not made any payments yet</source>
        <translation>ⵎⴰⵣⴰⵍ ⵓⵔ ⵜⵅⴻⵍⵍⴻⵚⴻⴹ ⴰⵔⴰ ⴽⵔⴰ</translation>
    </message>
    <message id="generic_offer">
        <source>Offer</source>
        <translation>ⴰⵙⵓⵎⴻⵔ</translation>
    </message>
    <message id="generic_Date">
        <source>Date</source>
        <translation>ⴰⵣⴻⵎⵣ</translation>
    </message>
    <message id="generic_bio">
        <source>Bio</source>
        <translation>ⵜⴰⵎⴻⴷⴷⵓⵔⵜ</translation>
    </message>
    <message id="generic_birthday">
        <source>Birthday</source>
        <translation>ⴰⵣⴻⵎⵣ ⵏ ⵜⵍⴰⵍⵉⵜ</translation>
    </message>
    <message id="profile_saved_successfully">
        <source>Profile saved successfully</source>
        <translation>ⴰⵎⴰⵖⵏⵓ ⵢⴻⵜⵜⵡⴰⵙⴻⴽⵍⴻⵙ ⴰⴽⴽⴻⵏ ⵉⵡⴰⵜⴰ</translation>
    </message>
    <message id="profile_updated_successfully">
        <source>Profile updated successfully</source>
        <translation>ⴰⵎⴰⵖⵏⵓ ⵢⴻⵜⵜⵡⴰⵍⴻⵇⵇⴻⵎ ⴰⴽⴽⴻⵏ ⵉⵡⴰⵜⴰ</translation>
    </message>
    <message id="failed_save_profile">
        <source>Failed to save profile</source>
        <translation>ⴰⵙⴻⴽⵍⴻⵙ ⵏ ⵓⵎⴰⵖⵏⵓ ⵓⵔ ⵢⴻⴷⴷⵉ ⴰⵔⴰ</translation>
    </message>
    <message id="generic_save_change">
        <source>Save changes</source>
        <translation>ⵙⴻⴽⵍⴻⵙ ⵉⴱⴻⴷⴷⵉⵍⴻⵏ</translation>
    </message>
    <message id="saving_profile">
        <source>Saving profile...</source>
        <translation>ⴰⵙⴻⴽⵍⴻⵙ ⵏ ⵓⵎⴰⵖⵏⵓ...</translation>
    </message>
    <message id="reviews_clients_here">
        <source>Reviews from clients will appear here</source>
        <translation>ⵜⵉⵎⴰⵡⵉⵏ ⵏ ⵢⵉⵎⵙⴰⵖⴻⵏ ⴰⴷ ⴷ-ⴱⴰⵏⴻⵏⵜ ⴷⴰⴳⵉ</translation>
    </message>
    <message id="review">
        <source>review</source>
        <translation>ⵜⴰⵎⴰⵡⵜ</translation>
    </message>
    <message id="payments_history">
        <source>Payments History</source>
        <translation>ⴰⵎⴰⵣⵔⴰⵢ ⵏ ⵓⵅⴻⵍⵍⴻⵚ</translation>
    </message>
    <message id="generic_email_invalid">
        <source>Please enter a valid email address.</source>
        <translation>ⵜⵜⵅⵉⵍ-ⴽ ⵙⴻⴽⵛⴻⵎ ⵜⴰⵏⵙⴰ ⵉⵎⴰⵢⵍ ⵜⴰⵎⴻⵖⵜⵓⵜ.</translation>
    </message>
    <message id="generic_phone_start_invalid">
        <source>Phone must start with 05, 06, or 07</source>
        <translation>ⵓⵟⵟⵓⵏ ⵉⵍⴰⵇ ⴰⴷ ⵢⴻⴱⴷⵓ ⵙ 05, 06 ⵏⴻⵖ 07</translation>
    </message>
    <message id="generic_phone_digits_only">
        <source>Phone number must contain digits only</source>
        <translation>ⵓⵟⵟⵓⵏ ⵏ ⵜⵉⵍⵉⵖⵔⵉ ⵉⵍⴰⵇ ⴰⴷ ⵢⴻⵙⵄⵓ ⵉⵎⴹⴰⵏⴻⵏ ⴽⴰⵏ</translation>
    </message>
    <message id="generic_phone_length_invalid">
        <source>Phone number must be exactly 10 digits</source>
        <translation>ⵓⵟⵟⵓⵏ ⵏ ⵜⵉⵍⵉⵖⵔⵉ ⵉⵍⴰⵇ ⴰⴷ ⵢⴻⵙⵄⵓ 10 ⵏ ⵢⵉⵎⴹⴰⵏⴻⵏ ⵙ ⵜⴻⵍⵇⴻⵢⵜ</translation>
    </message>
    <message id="generic_date_invalid">
        <source>Invalid date</source>
        <translation>ⴰⵣⴻⵎⵣ ⴷ ⴰⵔⴰⵎⴻⵖⵜⵓ</translation>
    </message>
    <message id="generic_year_invalid">
        <source>Invalid year</source>
        <translation>ⴰⵙⴻⴳⴳⴰⵙ ⴷ ⴰⵔⴰⵎⴻⵖⵜⵓ</translation>
    </message>
    <message id="generic_day_out_of_range">
        <source>Day out of range</source>
        <translation>ⴰⵙⵙ ⴷ ⴰⵔⴰⵎⴻⵖⵜⵓ</translation>
    </message>
    <message id="generic_date_format_invalid">
        <source>Invalid date format. Use DD/MM/YYYY</source>
        <translation>ⴰⵎⴰⵙⴰⵍ ⵏ ⵓⵣⴻⵎⵣ ⴷ ⴰⵔⴰⵎⴻⵖⵜⵓ. ⵙⴻⵇⴷⴻⵛ ⴰⵙⵙ/ⴰⵢⵢⵓⵔ/ⴰⵙⴻⴳⴳⴰⵙ</translation>
    </message>
    <message id="generic_month_out_of_range">
        <source>Month out of range</source>
        <translation>ⴰⵢⵢⵓⵔ ⴷ ⴰⵔⴰⵎⴻⵖⵜⵓ</translation>
    </message>
    <message id="generic_my_account">
        <source>My account</source>
        <translation>ⴰⵎⵉⴹⴰⵏ-ⵉⵡ</translation>
    </message>
    <message id="account_edit_description">
        <source>Edit your personal information</source>
        <translation>ⵥⵔⴻⴳ ⵜⴰⵍⵖⵓⵜ-ⵉⴽ ⵜⵓⴷⵎⴰⵡⴰⵏⵜ</translation>
    </message>
    <message id="reviews_manage">
        <source>View and manage your reviews</source>
        <translation>ⵡⴰⵍⵉ, ⵙⴻⴼⵔⴻⴽ ⵜⵉⵎⴰⵡⵉⵏ-ⵉⴽ</translation>
    </message>
    <message id="coins_manage">
        <source>Manage your coins</source>
        <translation>ⵙⴻⴼⵔⴻⴽ ⵉⴷⵔⵉⵎⴻⵏ-ⵉⴽ</translation>
    </message>
    <message id="transactions_view">
        <source>View your transactions</source>
        <translation>ⵡⴰⵍⵉ ⵜⵉⵎⵀⴻⵍⵉⵏ-ⵉⴽ</translation>
    </message>
    <message id="generic_password_security">
        <source>Password and security</source>
        <translation>ⴰⵡⴰⵍ ⵓⴼⴼⵉⵔ ⴷ ⵜⴻⵖⵍⵉⵙⵜ</translation>
    </message>
    <message id="account_security_manage">
        <source>Manage your account security</source>
        <translation>ⵙⴻⴼⵔⴻⴽ ⵜⴰⵖⴻⵍⵍⵉⵙⵜ ⵏ ⵓⵎⵉⴹⴰⵏ-ⵉⴽ</translation>
    </message>
    <message id="generic_preferences">
        <source>Preferences</source>
        <translation>ⵉⵙⵎⴻⵏⵢⵉⴼⴻⵏ</translation>
    </message>
    <message id="generic_theme">
        <source>Theme</source>
        <translation>ⴰⵙⴻⵏⵜⴻⵍ</translation>
    </message>
    <message id="generic_appearance_adjust">
        <source>Adjust the appearance of the app</source>
        <translation>ⵙⴻⴳⴳⴻⵎ ⵓⴷⴻⵎ ⵏ ⵓⵙⵏⴰⵙ</translation>
    </message>
    <message id="generic_help_center">
        <source>Help center</source>
        <translation>ⴰⵎⵎⴰⵙ ⵏ ⵜⴰⵍⵍⴰⵍⵜ</translation>
    </message>
    <message id="generic_language">
        <source>Language</source>
        <translation>ⵜⵓⵜⵍⴰⵢⵜ</translation>
    </message>
    <message id="permission_denied_forever_title">
        <source>Permission denied</source>
        <translation>ⵜⴰⵙⵉⵔⴻⴳⵜ ⵜⴻⵜⵜⵡⴰⴳⵉ</translation>
    </message>
    <message id="permission_denied_forever_message">
        <source>Permission has been permanently denied. Please enable it in your device settings</source>
        <translation>ⵜⴰⵙⵉⵔⴻⴳⵜ ⵜⴻⵜⵜⵡⴰⴳⵉ ⵉ ⵍⴻⴱⴷⴰ. ⵜⵜⵅⵉⵍ-ⴽ ⵔⵎⴻⴷ-ⵉⵜⵜ ⴷⴻⴳ ⵢⵉⵖⴻⵡⵡⴰⵔⴻⵏ ⵏ ⵢⵉⴱⴻⵏⴽ-ⵉⴽ</translation>
    </message>
    <message id="coming_soon">
        <source>Coming soon</source>
        <translation>ⴷⴻⴳ ⵇⵔⵉⴱ</translation>
    </message>
    <message id="my_Requests">
        <source>My Requests</source>
        <translation>ⵉⵙⵓⵜⵓⵔⴻⵏ-ⵉⵡ</translation>
    </message>
    <message id="my_Messages">
        <source>My Messages</source>
        <translation>ⵉⵣⵏⴰⵏ-ⵉⵡ</translation>
    </message>
    <message id="update_user">
        <source>Update user</source>
        <translation>ⵍⴻⵇⵇⴻⵎ ⴰⵙⴻⵇⴷⴰⵛ</translation>
    </message>
    <message id="failed_to_save_changes">
        <source>Failed to save changes</source>
        <translation>ⴰⵙⴻⴽⵍⴻⵙ ⵏ ⵢⵉⴱⴻⴷⴷⵉⵍⴻⵏ ⵓⵔ ⵢⴻⴷⴷⵉ ⴰⵔⴰ</translation>
    </message>
    <message id="tasklora_activity">
        <source>Tasklora activity</source>
        <translation>ⴰⵔⵎⵓⴷ ⴷⴻⴳ Tasklora</translation>
    </message>
    <message id="select_a_conversation_to_start_chatting">
        <source>Select a conversation to start chatting</source>
        <translation>ⴼⵔⴻⵏ ⴰⴷⵉⵡⴻⵏⵏⵉ ⴰⴽⴽⴻⵏ ⴰⴷ ⵜⴻⴱⴷⵓⴹ ⴰⵎⴻⵙⵍⴰⵢ</translation>
    </message>
    <message id="report_submitted">
        <source>Report submitted</source>
        <translation>ⴰⵏⴻⵇⵇⵉⵙ ⵢⴻⵜⵜⵡⴰⵣⴻⵏ</translation>
    </message>
    <message id="last_message_at">
        <source>Last message at</source>
        <translation>ⵉⵣⴻⵏ ⴰⵏⴻⴳⴳⴰⵔⵓ ⴷⴻⴳ</translation>
    </message>
    <message id="cannot_reply_to_conversation">
        <source>You cannot reply to this conversation</source>
        <translation>ⵓⵔ ⵜⵣⴻⵎⵔⴻⴹ ⴰⵔⴰ ⴰⴷ ⴷ-ⵜⴻⵔⵔⴻⴹ ⴷⴻⴳ ⵓⴷⵉⵡⴻⵏⵏⵉ-ⴰ</translation>
    </message>
    <message id="chat_reply">
        <source>Reply</source>
        <translation>ⴻⵔⵔ</translation>
    </message>
    <message id="chat_send_again">
        <source>Send again</source>
        <translation>ⴰⵍⴻⵙ ⴰⵣⴻⵏ</translation>
    </message>
    <message id="MISSION_published">
        <source>Published</source>
        <translation>ⵢⴻⵜⵜⵡⴰⵙⵓⴼⴼⴻⵖ</translation>
    </message>
    <message id="MISSION_inProgress">
        <source>In progress</source>
        <translation>ⵉⵜⵜⴻⴷⴷⵓ</translation>
    </message>
    <message id="MISSION_done">
        <source>Done</source>
        <translation>ⵉⵎⵎⴻⴷ</translation>
    </message>
    <message id="MISSION_draft">
        <source>Draft</source>
        <translation>ⴰⵔⴻⵡⵡⴰⵢ</translation>
    </message>
    <message id="MISSION_cancelled">
        <source>Cancelled</source>
        <translation>ⵢⴻⵜⵜⵡⴰⵙⴻⴼⵙⴻⵅ</translation>
    </message>
    <message id="MISSION_pendingValidation">
        <source>Pending validation</source>
        <translation>ⵢⴻⵜⵜⵕⴰⴵⵓ ⴰⵙⴻⵏⵜⴻⵎ</translation>
    </message>
    <message id="MISSION_LINK_accepted">
        <source>Accepted</source>
        <translation>ⵢⴻⵜⵜⵡⴰⵇⴱⴻⵍ</translation>
    </message>
    <message id="MISSION_LINK_pending">
        <source>Pending</source>
        <translation>ⵢⴻⵜⵜⵕⴰⴵⵓ</translation>
    </message>
    <message id="MISSION_LINK_rejected">
        <source>Rejected</source>
        <translation>ⵢⴻⵜⵜⵡⴰⴳⵉ</translation>
    </message>
    <message id="generic_unknown_status">
        <source>Unknown status</source>
        <translation>ⴰⴷⴷⴰⴷ ⴰⵔⵓⵙⵙⵉⵏ</translation>
    </message>
    <message id="category_plumbing">
        <source>Plumbing</source>
        <translation>ⵉⵇⴰⴷⵓⵙⴻⵏ ⵏ ⵡⴰⵎⴰⵏ</translation>
    </message>
    <message id="category_electrical">
        <source>Electrical</source>
        <translation>ⵜⵜⵔⵉⵙⵉⵜⵉ</translation>
    </message>
    <message id="category_transportDelivery">
        <source>Transport &amp; Delivery</source>
        <translation>ⵜⴰⵡⵡⵉⵜ ⴷ ⵓⵙⵉⵡⴻⴹ</translation>
    </message>
    <message id="category_cleaning">
        <source>Cleaning</source>
        <translation>ⴰⵙⵉⵔⴻⴷ</translation>
    </message>
    <message id="category_masonry">
        <source>Masonry</source>
        <translation>ⵍⴻⴱⵏⵉ</translation>
    </message>
    <message id="category_applianceRepair">
        <source>Appliance Repair</source>
        <translation>ⴰⵙⴻⴳⴳⴻⵎ ⵏ ⵢⵉⴱⴻⵏⴽⴰⵏ ⵏ ⵓⵅⵅⴰⵎ</translation>
    </message>
    <message id="category_moving">
        <source>Moving</source>
        <translation>ⴰⴱⴻⴷⴷⴻⵍ ⵏ ⵓⵅⵅⴰⵎ</translation>
    </message>
    <message id="category_airConditionningHeating">
        <source>Air Conditioning &amp; Heating</source>
        <translation>ⴰⵙⴻⵎⵎⴻⴹ ⴷ ⵓⵙⵃⴰⵎⵓ</translation>
    </message>
    <message id="category_handyman">
        <source>Handyman</source>
        <translation>ⴰⵅⴻⴷⴷⴰⵎ ⵏ ⴽⵓⵍⵍⴻⵛ</translation>
    </message>
    <message id="category_locksmith">
        <source>Locksmith</source>
        <translation>ⵜⵉⵙⵓⵔⴰ ⴷ ⵢⵉⵇⴼⴰⵍⴻⵏ</translation>
    </message>
    <message id="category_carpentryFurnitureAssembly">
        <source>Carpentry &amp; Furniture Assembly</source>
        <translation>ⵜⴰⵏⴻⵊⵊⴰⵔⵜ ⴷ ⵓⵙⴻⵔⴽⴻⴱ ⵏ ⵍⵎⵓⴱⵉⵍⵢⴰ</translation>
    </message>
    <message id="category_paintingDecoration">
        <source>Painting &amp; Decoration</source>
        <translation>ⴰⵙⴻⴱⵖ ⴷ ⵓⵛⴻⴱⴱⴻⵃ</translation>
    </message>
    <message id="category_gasInstallationRepair">
        <source>Gas Installation &amp; Repair</source>
        <translation>ⴰⵙⴱⴻⴷⴷⵉ ⴷ ⵓⵙⴻⴳⴳⴻⵎ ⵏ ⵍⴳⴰⵣ</translation>
    </message>
    <message id="category_alluminumPvcWindows">
        <source>Aluminum &amp; PVC Windows</source>
        <translation>ⵟⵟⵉⵇⴰⵏ ⵙ ⵡⴰⵍⵓⵎⵉⵏⵢⵓⵎ ⴷ PVC</translation>
    </message>
    <message id="category_tileInstallation">
        <source>Tile Installation</source>
        <translation>ⴰⵙⴱⴻⴷⴷⵉ ⵏ ⵣⵣⵍⵉⵊ</translation>
    </message>
    <message id="category_other">
        <source>Other</source>
        <translation>ⵡⴰⵢⴻⴹ</translation>
    </message>
    <message id="Keys_">
        <source>Keys</source>
        <translation>ⴰⵙⴻⴳⵣⵉ</translation>
    </message>
    <message id="Filter_Pins">
        <source>Filter pins</source>
        <translation>ⵙⵉⵣⴷⴻⴳ ⵜⵉⵏⵇⵉⴹⵉⵏ</translation>
    </message>
    <message id="Apply">
        <source>Apply</source>
        <translation>ⵙⵏⴻⵙ</translation>
    </message>
    <message id="pin_type_mission">
        <source>tasklora</source>
        <translation>ⵜⴰⵡⵓⵔⵉ</translation>
    </message>
    <message id="pin_type_public">
        <source>Public</source>
        <translation>ⴰⵣⴰⵢⴻⵣ</translation>
    </message>
    <message id="pin_type_historic">
        <source>Historic</source>
        <translation>ⴰⵎⴻⵣⵔⵓⵢ</translation>
    </message>
    <message id="pin_type_event">
        <source>Event</source>
        <translation>ⵜⴰⴷⵢⴰⵏⵜ</translation>
    </message>
    <message id="pin_type_store">
        <source>Store</source>
        <translation>ⵜⴰⵀⴰⵏⵓⵜ</translation>
    </message>
    <message id="invalid_number">
        <source>must be a valid number.</source>
        <translation>ⵉⵍⴰⵇ ⴰⴷ ⵢⵉⵍⵉ ⴷ ⴰⵎⴹⴰⵏ ⴰⵎⴻⵖⵜⵓ.</translation>
    </message>
    <message id="filter_by_tasklora_categories">
        <source>Filter by tasklora categories</source>
        <translation>ⵙⵉⵣⴷⴻⴳ ⵙ ⵜⵉⴳⴳⴰⵢⵉⵏ ⵏ ⵜⴻⵡⵓⵔⵉ</translation>
    </message>
    <message id="generic_notification_type">
        <source>Notification type</source>
        <translation>ⴰⵏⴰⵡ ⵏ ⵡⴰⵍⵖⵓ</translation>
    </message>
    <message id="pin_not_found">
        <source>Pin not found</source>
        <translation>ⵜⴰⵏⵇⵉⴹⵜ ⵓⵍⴰⵛ-ⵉⵜⵜ</translation>
    </message>
    <message id="preferred_language">
        <source>Preferred language</source>
        <translation>ⵜⵓⵜⵍⴰⵢⵜ ⵢⴻⵜⵜⵡⴰⵙⵎⴻⵏⵢⴰⴼⴻⵏ</translation>
    </message>
    <message id="check_this_tasklora">
        <source>Check this tasklora</source>
        <translation>ⵡⴰⵍⵉ ⵜⴰⵡⵓⵔⵉ-ⴰ</translation>
    </message>
    <message id="skip">
        <source>Skip</source>
        <translation>ⵣⴳⴻⵍ</translation>
    </message>
    <message id="check_this_pin_on_tasklora">
        <source>Check this pin on Tasklora</source>
        <translation>ⵡⴰⵍⵉ ⵜⴰⵏⵇⵉⴹⵜ-ⴰ ⴷⴻⴳ Tasklora</translation>
    </message>
    <message id="check_this_tasklora_on_tasklora_app">
        <source>Check this tasklora on the Tasklora app</source>
        <translation>ⵡⴰⵍⵉ ⵜⴰⵡⵓⵔⵉ-ⴰ ⴷⴻⴳ ⵓⵙⵏⴰⵙ Tasklora</translation>
    </message>
    <message id="for_a_better_experience_continue_on_app_or_download_it">
        <source>For a better experience, continue on the app or download it</source>
        <translation>ⵉ ⵜⵉⵔⵎⵉⵜ ⵢⵉⴼⴻⵏ, ⴽⴻⵎⵎⴻⵍ ⴷⴻⴳ ⵓⵙⵏⴰⵙ ⵏⴻⵖ ⵙⵉⴷⴻⵔ-ⵉⵜ</translation>
    </message>
    <message id="Generic_continue">
        <source>Continue</source>
        <translation>ⴽⴻⵎⵎⴻⵍ</translation>
    </message>
    <message id="open_app">
        <source>Open App</source>
        <translation>ⵍⴷⵉ ⴰⵙⵏⴰⵙ</translation>
    </message>
    <message id="public_name">
        <source>Public name</source>
        <translation>ⵉⵙⴻⵎ ⴰⵣⴰⵢⴻⵣ</translation>
    </message>
    <message id="help_center_description">
        <source>Find answers to your questions and contact our support team</source>
        <translation>ⴰⴼ-ⴷ ⵜⵉⵔⵉⵔⵉⵢⵉⵏ ⵉ ⵢⴻⵙⵜⴻⵇⵙⵉⵢⴻⵏ-ⵉⴽ, ⵏⴻⵔⵎⴻⵙ ⵜⴰⵔⴱⴰⵄⵜ-ⵏⵏⴻⵖ ⵏ ⵜⴰⵍⵍⴰⵍⵜ</translation>
    </message>
    <message id="tasklora_support">
        <source>Tasklora support</source>
        <translation>ⵜⴰⵍⵍⴰⵍⵜ ⵏ Tasklora</translation>
    </message>
    <message id="clear_all">
        <source>Clear all</source>
        <translation>ⵙⴼⴻⴹ ⴰⴽⴽ</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>ⵓⴹⴼⵉⵔ</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>ⵓⵖⴰⵍ</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>ⵉⵎⵎⴻⴷ</translation>
    </message>
    <message id="validation_old_not_less_18">
        <source>You must be at least 18 years old</source>
        <translation>ⵉⵍⴰⵇ ⴰⴷ ⵜⴻⵙⵄⵓⴹ ⵎⴰ ⴷⵔⵓⵙ 18 ⵏ ⵢⵉⵙⴻⴳⴳⴰⵙⴻⵏ</translation>
    </message>
    <message id="Welcome_back">
        <source>Welcome back</source>
        <translation>ⴰⵏⵙⵓⴼ ⵢⴻⵙⵙ-ⴽ ⴷⴰⵖⴻⵏ</translation>
    </message>
    <message id="Jump_back_into_Tasklora_and_continue_your_tasklora">
        <source>Jump back into Tasklora and continue your tasklora</source>
        <translation>ⵓⵖⴰⵍ ⵖⴻⵔ Tasklora ⵜⴽⴻⵎⵎⵍⴻⴹ ⵜⴰⵡⵓⵔⵉ-ⴽ</translation>
    </message>
    <message id="Join_Tasklora">
        <source>Join Tasklora </source>
        <translation>ⴽⵛⴻⵎ ⵖⴻⵔ Tasklora </translation>
    </message>
    <message id="Create_your_account_and_start_exploring_taskloras_near_you">
        <source>Create your account and start exploring taskloras near you</source>
        <translation>ⵙⵏⵓⵍⴼⵓ-ⴷ ⴰⵎⵉⴹⴰⵏ-ⵉⴽ, ⵜⴻⴱⴷⵓⴹ ⵜⴻⵙⵏⵉⵔⵎⴻⴹ ⵜⵉⵡⵓⵔⵉⵡⵉⵏ ⵉ ⴽ-ⴷ-ⵉⵇⴻⵔⴱⴻⵏ</translation>
    </message>
    <message id="Get_Started">
        <source>Get Started</source>
        <translation>ⴱⴷⵓ</translation>
    </message>
    <message id="Sign_up">
        <source>Sign up</source>
        <translation>ⵊⴻⵔⵔⴻⴷ</translation>
    </message>
    <message id="Click_to_show_messages">
        <source>Click to show messages</source>
        <translation>ⵙⵉⵜ ⴰⴽⴽⴻⵏ ⴰⴷ ⵜⵡⴰⵍⵉⴹ ⵉⵣⵏⴰⵏ</translation>
    </message>
    <message id="Press_back_again_to_exit">
        <source>Press back again to exit</source>
        <translation>ⵙⵉⵜ ⵜⵉⴽⴽⴻⵍⵜ ⵏⵏⵉⴹⴻⵏ ⵖⴻⴼ «ⵓⵖⴰⵍ» ⴰⴽⴽⴻⵏ ⴰⴷ ⵜⴻⴼⴼⵖⴻⴹ</translation>
    </message>
    <message id="Start_and_add_new_tasklora">
        <source>Start and add a new tasklora</source>
        <translation>ⴱⴷⵓ, ⵔⵏⵓ ⵜⴰⵡⵓⵔⵉ ⵜⴰⵎⴰⵢⵏⵓⵜ</translation>
    </message>
    <message id="There_are_no_taskloras_added_yet">
        <source>There are no taskloras added yet</source>
        <translation>ⵎⴰⵣⴰⵍ ⵓⵔ ⵜⴻⵜⵜⵡⴰⵔⵏⴰ ⴰⵔⴰ ⵜⴻⵡⵓⵔⵉ</translation>
    </message>
    <message id="There_are_no_archived_conversations">
        <source>There are no archived conversations</source>
        <translation>ⵓⵍⴰⵛ ⵉⴷⵉⵡⴻⵏⵏⵉⵢⴻⵏ ⵢⴻⵜⵜⵡⴰⵃⴻⵔⵣⴻⵏ</translation>
    </message>
    <message id="mission_added_without_photos">
        <source>Tasklora added without its photos</source>
        <translation>ⵜⴰⵡⵓⵔⵉ ⵜⴻⵜⵜⵡⴰⵔⵏⴰ, ⵜⵓⴳⵏⵉⵡⵉⵏ-ⵉⵙ ⵓⵔ ⵜⵜⵡⴰⵙⵓⵍⵉⵏ ⴰⵔⴰ</translation>
    </message>
    <message id="mission_Photos_Not_Uploaded">
        <source>Your mission was published, but its photos could not be uploaded. Add them again from the edit screen.</source>
        <translation>ⵜⴰⵡⵓⵔⵉ-ⴽ ⵜⴻⵜⵜⵡⴰⵙⵓⴼⴼⴻⵖ, ⵎⴰⵛⴰ ⵜⵓⴳⵏⵉⵡⵉⵏ-ⵉⵙ ⵓⵔ ⵜⵜⵡⴰⵙⵓⵍⵉⵏ ⴰⵔⴰ. ⵔⵏⵓ-ⵜⴻⵏⵜ ⵜⵉⴽⴽⴻⵍⵜ ⵏⵏⵉⴹⴻⵏ ⵙⴻⴳ ⵓⴳⴷⵉⵍ ⵏ ⵓⵙⵏⵉⴼⴻⵍ.</translation>
    </message>
    <message id="link_copied_to_clipboard">
        <source>The link has been copied to the clipboard</source>
        <translation>ⴰⵙⴻⵖⵡⴻⵏ ⵢⴻⵜⵜⵡⴰⵏⵖⴻⵍ ⵖⴻⵔ ⵜⴻⵛⴼⴰⵡⵉⵜ</translation>
    </message>
    <message id="voice_No_Microphone">
        <source>No microphone found. Connect a microphone to record a voice message.</source>
        <translation>ⵓⵍⴰⵛ ⴰⵙⴰⵡⴰⴹ ⵏ ⵜⴰⵖⴻⵛⵜ. ⵇⵇⴻⵏ ⵢⵉⵡⴻⵏ ⴰⴽⴽⴻⵏ ⴰⴷ ⵜⴻⵙⴻⴽⴻⵍⵙⴻⴹ ⵉⵣⴻⵏ ⵏ ⵜⴰⵖⴻⵛⵜ.</translation>
    </message>
    <message id="voice_Recording_Unavailable">
        <source>Voice messages cannot be recorded on this computer.</source>
        <translation>ⵉⵣⵏⴰⵏ ⵏ ⵜⴰⵖⴻⵛⵜ ⵓⵔ ⵣⵎⵉⵔⴻⵏ ⴰⵔⴰ ⴰⴷ ⵜⵜⵡⴰⵙⴻⴽⴻⵍⵙⴻⵏ ⴷⴻⴳ ⵓⵙⴻⵍⴽⵉⵎ-ⴰ.</translation>
    </message>
    <message id="voice_Recording_Failed">
        <source>The voice message could not be recorded. Please try again.</source>
        <translation>ⵉⵣⴻⵏ ⵏ ⵜⴰⵖⴻⵛⵜ ⵓⵔ ⵢⴻⵜⵜⵡⴰⵙⴻⴽⵍⴻⵙ ⴰⵔⴰ. ⵜⵜⵅⵉⵍ-ⴽ ⵄⵔⴻⴹ ⵜⵉⴽⴽⴻⵍⵜ ⵏⵏⵉⴹⴻⵏ.</translation>
    </message>
    <message id="voice_Playback_Failed">
        <source>This voice message cannot be played</source>
        <translation>ⵉⵣⴻⵏ-ⴰ ⵏ ⵜⴰⵖⴻⵛⵜ ⵓⵔ ⵢⴻⵣⵎⵉⵔ ⴰⵔⴰ ⴰⴷ ⵢⴻⵜⵜⵡⴰⵖⴻⵔ</translation>
    </message>
    <message id="pack_Starter">
        <source>Starter Pack</source>
        <translation>ⴰⴽⴻⵎⵎⵓⵙ ⵏ ⵜⴰⵣⵡⴰⵔⴰ</translation>
    </message>
    <message id="pack_Popular">
        <source>Popular Pack</source>
        <translation>ⴰⴽⴻⵎⵎⵓⵙ ⴰⵖⴻⵔⴼⴰⵏ</translation>
    </message>
    <message id="pack_Pro">
        <source>Pro Pack</source>
        <translation>ⴰⴽⴻⵎⵎⵓⵙ ⵏ ⵢⵉⵎⵓⵙⵙⵏⴰⵡⴻⵏ</translation>
    </message>
    <message id="payment_Product_Id">
        <source>Product ID</source>
        <translation>ⴰⵙⵓⵍⴰⵢ ⵏ ⵓⴼⴰⵔⵉⵙ</translation>
    </message>
    <message id="payment_Transaction">
        <source>Transaction</source>
        <translation>ⵜⴰⵎⵀⴻⵍⵜ</translation>
    </message>
    <message id="web_View_Refused_As_Root">
        <source>This page cannot open while Tasklora runs as the administrator (root). Start Tasklora as your own user.</source>
        <translation>ⴰⵙⴻⴱⵜⴻⵔ-ⴰ ⵓⵔ ⵢⴻⵣⵎⵉⵔ ⴰⵔⴰ ⴰⴷ ⵢⴻⵍⴷⵉ ⵎⵉ ⴰⵔⴰ ⵉⵜⴻⴷⴷⵓ Tasklora ⴷ ⴰⵏⴻⴷⴱⴰⵍ (root). ⵙⴻⴽⴽⴻⵔ Tasklora ⵙ ⵓⵎⵉⴹⴰⵏ-ⵉⴽ.</translation>
    </message>
    <message id="load_stalled">
        <source>The server is taking too long to answer.</source>
        <translation>ⴰⵎⵙⵍⴰⴹ ⵉⵜⵜⴰⵡⵉ ⴰⵟⴰⵙ ⵏ ⵡⴰⴽⵓⴷ ⴰⴷ ⵢⴻⵔⵔ.</translation>
    </message>
    <message id="chat_offline_retrying">
        <source>Offline, retrying…</source>
        <translation>ⵓⵔ ⵢⴻⵇⵇⵏ ⴰⵔ, ⴰⵍⴻⵙ ⵏ ⵜⵉⴽⴽⴻⵍⵜ…</translation>
    </message>
    <message id="chat_reaction_undelivered">
        <source>A reaction could not be sent yet; it will be sent again when the connection is back.</source>
        <translation>ⵜⴰⵎⵓⵙⵙⴰ ⵓⵔ ⵜⴻⵜⵜⵡⴰⵣⴻⵏ ⴰⵔ ⵜⵓⵔⴰ; ⴰⴷ ⵜⴻⵜⵜⵡⴰⵣⴻⵏ ⵜⵉⴽⴽⴻⵍⵜ ⵏⵏⵉⴹⴻⵏ ⵎⵉ ⴰⵔ ⴷ ⵜⵓⵖⴰⵍ ⵜⵓⵇⵇⵏⴰ.</translation>
    </message>
    <message id="chat_message_too_long">
        <source>This message is too long to send. Shorten it or split it into several messages.</source>
        <translation>ⵜⵓⵣⵉⵏⵜ ⴰ ⵜⵖⵣⵉ ⴰⵟⴰⵙ. ⵙⵎⴻⵥⵥⵉ ⵜⵜ ⵏⴻⵖ ⴱⴹⵓ ⵜⵜ ⵖⴻⴼ ⵡⴰⵟⴰⵙ ⵏ ⵜⵓⵣⵉⵏⵉⵏ.</translation>
    </message>
    <message id="sign_In_Not_Kept">
        <source>Your sign-in cannot be kept</source>
        <translation>ⵓⵔ ⵜⴻⵣⵎⵉⵔ ⵜⵓⵇⵇⵏⴰ ⵏⵏⴽ ⴰⴷ ⵜⴻⵇⵇⵉⵎ</translation>
    </message>
    <message id="sign_In_Not_Kept_Details">
        <source>The application's data folder cannot be written. You stay signed in until you close the application.</source>
        <translation>ⴰⴽⴰⵔⴰⵎ ⵏ ⵢⵉⵙⴻⴼⴽⴰ ⵏ ⵜⵙⴻⵏⵙⵉ ⵓⵔ ⵢⴻⵜⵜⵡⴰⵔⵓ ⴰⵔⴰ. ⴰⴷ ⵜⴻⵇⵇⵉⵎⴻⴷ ⵜⴻⴽⵛⵉⵎⴻⴷ ⴰⵔ ⴷ ⵜⴻⵎⴷⴻⵍⴻⴷ ⵜⴰⵙⴻⵏⵙⵉ.</translation>
    </message>
    <message id="sign_In_Not_Kept_Signed_Out_Details">
        <source>The application's data folder cannot be written. If you sign in, you stay signed in only until you close the application.</source>
        <translation>ⴰⴽⴰⵔⴰⵎ ⵏ ⵢⵉⵙⴻⴼⴽⴰ ⵏ ⵜⵙⴻⵏⵙⵉ ⵓⵔ ⵢⴻⵜⵜⵡⴰⵔⵓ ⴰⵔⴰ. ⵎⴰ ⵜⴻⴽⵛⵎⴻⴷ, ⴰⴷ ⵜⴻⵇⵇⵉⵎⴻⴷ ⵜⴻⴽⵛⵉⵎⴻⴷ ⴽⴰⵏ ⴰⵔ ⴷ ⵜⴻⵎⴷⴻⵍⴻⴷ ⵜⴰⵙⴻⵏⵙⵉ.</translation>
    </message>
    <message id="receipt_Save_Failed">
        <source>The receipt could not be saved. Check the free space in your documents folder; any earlier copy was kept.</source>
        <translation>ⴰⵡⵚⵉⵍ ⵓⵔ ⵢⴻⵜⵜⵡⴰⵙⴻⴽⵍⴻⵙ ⴰⵔⴰ. ⵙⵉⴷⴻⵏ ⵜⵉⵍⴻⵎⵎⴰ ⵜⵉⵍⵉⵍⵉⵜ ⴷⴻⴳ ⵓⴽⴰⵔⴰⵎ ⵏ ⵢⵉⵙⴻⴽⵍⴰⵙ; ⵜⵉⵏⵖⴰⵍⵜ ⵜⴰⵣⵡⴰⵔⴰ ⵜⴻⵇⵇⵉⵎ.</translation>
    </message>
    <message id="file_Dialog_Open">
        <source>Open</source>
        <translation>ⵍⴷⵉ</translation>
    </message>
    <message id="file_Dialog_File_Name">
        <source>File name</source>
        <translation>ⵉⵙⴻⵎ ⵏ ⵓⴼⴰⵢⵍⵓ</translation>
    </message>
    <message id="file_Dialog_Filter">
        <source>Filter</source>
        <translation>ⵉⵎⵙⵉⵣⴷⴻⴳ</translation>
    </message>
    <message id="file_Dialog_Images">
        <source>Images</source>
        <translation>ⵜⵓⴳⵏⵉⵡⵉⵏ</translation>
    </message>
    <message id="file_Dialog_All_Files">
        <source>All files</source>
        <translation>ⴰⴽⴽ ⵉⴼⵓⵢⵍⴰ</translation>
    </message>
    <message id="generic_Error">
        <source>Error</source>
        <translation>ⵜⵓⵛⵛⴹⴰ</translation>
    </message>
    <message id="mission_Requester_Information">
        <source>Requester information</source>
        <translation>ⵜⴰⵍⵖⵓⵜ ⵏ ⵓⵎⴻⵙⵙⵓⵜⴻⵔ</translation>
    </message>
    <message id="signed_Out_Settings_Lost">
        <source>You are signed out</source>
        <translation>ⵜⴻⴼⴼⵖⴻⴹ</translation>
    </message>
    <message id="signed_Out_Settings_Lost_Details">
        <source>Some of your settings on this computer could not be kept: the application's data folder is full or cannot be written.</source>
        <translation>ⴽⵔⴰ ⵙⴻⴳ ⵢⵉⵖⴻⵡⵡⴰⵔⴻⵏ-ⵉⴽ ⴷⴻⴳ ⵓⵙⴻⵍⴽⵉⵎ-ⴰ ⵓⵔ ⵇⵇⵉⵎⴻⵏ ⴰⵔⴰ: ⴰⴽⴰⵔⴰⵎ ⵏ ⵢⵉⵙⴻⴼⴽⴰ ⵏ ⵜⵙⴻⵏⵙⵉ ⵢⴻⵞⵞⵓⵔ ⵏⴻⵖ ⵓⵔ ⵢⴻⵜⵜⵡⴰⵔⵓ ⴰⵔⴰ.</translation>
    </message>
    <message id="signed_Out_Settings_Reset_Details">
        <source>Your settings on this computer were reset.</source>
        <translation>ⵉⵖⴻⵡⵡⴰⵔⴻⵏ-ⵉⴽ ⴷⴻⴳ ⵓⵙⴻⵍⴽⵉⵎ-ⴰ ⵓⵖⴰⵍⴻⵏ-ⴷ ⴰⵎ ⵣⵉⴽ.</translation>
    </message>
    <message id="sign_Out_Not_Kept">
        <source>Your sign-out cannot be kept</source>
        <translation>ⵓⵔ ⵜⴻⵣⵎⵉⵔ ⵜⵓⴼⴼⵖⴰ ⵏⵏⴽ ⴰⴷ ⵜⴻⵇⵇⵉⵎ</translation>
    </message>
    <message id="sign_Out_Not_Kept_Details">
        <source>The sign-in saved on this computer could not be removed: the application's data folder cannot be changed. You stay signed out until you close the application; its next start signs you in again.</source>
        <translation>ⵜⵓⵇⵇⵏⴰ ⵢⴻⵜⵜⵡⴰⵙⴽⴻⵍⵙⴻⵏ ⴷⴻⴳ ⵓⵙⴻⵍⴽⵉⵎ-ⴰ ⵓⵔ ⵜⴻⵜⵜⵡⴰⴽⴽⴻⵙ ⴰⵔⴰ: ⴰⴽⴰⵔⴰⵎ ⵏ ⵢⵉⵙⴻⴼⴽⴰ ⵏ ⵜⵙⴻⵏⵙⵉ ⵓⵔ ⵢⴻⵜⵜⵡⴰⴱⴻⴷⴷⴻⵍ ⴰⵔⴰ. ⴰⴷ ⵜⴻⵇⵇⵉⵎⴻⴹ ⴱⴻⵕⵕⴰ ⴰⵔ ⴷ ⵜⴻⵎⴷⵍⴻⴹ ⵜⴰⵙⴻⵏⵙⵉ; ⴰⵙⴻⴽⴽⴻⵔ-ⵉⵙ ⴷ-ⵉⵜⴻⴷⴷⵓⵏ ⴰⴷ ⴽ-ⵉⴷ-ⵢⴻⵙⵙⴻⴽⵛⴻⵎ ⴷⴰⵖⴻⵏ.</translation>
    </message>
    <message id="failure_server_unreachable">
        <source>The server cannot be reached</source>
        <translation>ⵓⵔ ⵏⴻⵣⵎⵉⵔ ⴰⵔⴰ ⴰⴷ ⵏⴰⵡⴻⴹ ⵖⴻⵔ ⵓⵎⵙⵍⴰⴹ</translation>
    </message>
    <message id="failure_offline">
        <source>No network connection: the server cannot be reached</source>
        <translation>ⵓⵍⴰⵛ ⵜⵓⵇⵇⵏⴰ: ⵓⵔ ⵏⴻⵣⵎⵉⵔ ⴰⵔⴰ ⴰⴷ ⵏⴰⵡⴻⴹ ⵖⴻⵔ ⵓⵎⵙⵍⴰⴹ</translation>
    </message>
    <message id="failure_server_timed_out">
        <source>The server did not answer in time</source>
        <translation>ⴰⵎⵙⵍⴰⴹ ⵓⵔ ⴷ ⵢⴻⵔⵔⵉ ⴰⵔⴰ ⴷⴻⴳ ⵡⴰⴽⵓⴷ</translation>
    </message>
    <message id="human_check_load_failed">
        <source>The human check could not load</source>
        <translation>ⴰⵙⴻⵏⵇⴻⴷ ⵓⵔ ⴷ ⵢⵓⵍⵉ ⴰⵔⴰ</translation>
    </message>
</context>
</TS>
